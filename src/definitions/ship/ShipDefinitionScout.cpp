#include "definitions/ship/ShipDefinitionScout.h"

namespace definitions::ship {

std::shared_ptr<ShipDefinitionScout> ShipDefinitionScout::create() {
    auto ship = std::make_shared<ShipDefinitionScout>();
    ship->construct();
    return ship;
}

void ShipDefinitionScout::construct() {
    // Where the parts sit on the hull picture, shared by every ship of the class.
    static const HullConstants hull{
        "Scout",
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{371, 251}, {421, 260}, {471, 268}}),
        {270, 311},
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{367, 331}, {428, 331}, {311, 330}}),
        0,
        std::make_shared<std::vector<std::vector<double>>>(std::vector<std::vector<double>>{{-200, -15}}),
    };
    constructHull(hull);
}

CORE_REGISTER(ShipDefinitionScout) {}

}  // namespace definitions::ship
