#include "definitions/ship/ShipDefinitionLargeSupport.h"

namespace definitions::ship {

std::shared_ptr<ShipDefinitionLargeSupport> ShipDefinitionLargeSupport::create() {
    auto ship = std::make_shared<ShipDefinitionLargeSupport>();
    ship->construct();
    return ship;
}

void ShipDefinitionLargeSupport::construct() {
    // Where the parts sit on the hull picture, shared by every ship of the class.
    static const HullConstants hull{
        "Tender",
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{371, 253}}),
        {210, 322},
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{345, 312}, {389, 319}, {433, 324}}),
        0,
        std::make_shared<std::vector<std::vector<double>>>(std::vector<std::vector<double>>{{-157, -15}}),
    };
    constructHull(hull);
}

CORE_REGISTER(ShipDefinitionLargeSupport) {}

}  // namespace definitions::ship
