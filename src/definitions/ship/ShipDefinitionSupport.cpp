#include "definitions/ship/ShipDefinitionSupport.h"

namespace definitions::ship {

std::shared_ptr<ShipDefinitionSupport> ShipDefinitionSupport::create() {
    auto ship = std::make_shared<ShipDefinitionSupport>();
    ship->construct();
    return ship;
}

void ShipDefinitionSupport::construct() {
    // Where the parts sit on the hull picture, shared by every ship of the class.
    static const HullConstants hull{
        "Tender",
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{0, 0}}),
        {100, 322},
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{345, 312}, {389, 319}, {433, 324}}),
        2,
        std::make_shared<std::vector<std::vector<double>>>(std::vector<std::vector<double>>{{-170, -15}}),
    };
    constructHull(hull);
}

CORE_REGISTER(ShipDefinitionSupport) {}

}  // namespace definitions::ship
