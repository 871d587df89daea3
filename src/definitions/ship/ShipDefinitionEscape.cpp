#include "definitions/ship/ShipDefinitionEscape.h"

namespace definitions::ship {

std::shared_ptr<ShipDefinitionEscape> ShipDefinitionEscape::create() {
    auto ship = std::make_shared<ShipDefinitionEscape>();
    ship->construct();
    return ship;
}

void ShipDefinitionEscape::construct() {
    // Where the parts sit on the hull picture, shared by every ship of the class.
    static const HullConstants hull{
        "Pod",
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{0, 0}}),
        {210, 322},
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{345, 312}, {389, 319}, {433, 324}}),
        0,
        std::make_shared<std::vector<std::vector<double>>>(std::vector<std::vector<double>>{{-100, 0}}),
    };
    constructHull(hull);
}

CORE_REGISTER(ShipDefinitionEscape) {}

}  // namespace definitions::ship
