#include "definitions/ship/ShipDefinitionSmallSupport.h"

namespace definitions::ship {

std::shared_ptr<ShipDefinitionSmallSupport> ShipDefinitionSmallSupport::create() {
    auto ship = std::make_shared<ShipDefinitionSmallSupport>();
    ship->construct();
    return ship;
}

void ShipDefinitionSmallSupport::construct() {
    // Where the parts sit on the hull picture, shared by every ship of the class.
    static const HullConstants hull{
        "Tender",
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{0, 0}}),
        {215, 322},
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{400, 300}}),
        1,
        std::make_shared<std::vector<std::vector<double>>>(std::vector<std::vector<double>>{{-90, 0}}),
    };
    constructHull(hull);
}

CORE_REGISTER(ShipDefinitionSmallSupport) {}

}  // namespace definitions::ship
