#include "definitions/ship/ShipDefinitionLoot.h"

namespace definitions::ship {

std::shared_ptr<ShipDefinitionLoot> ShipDefinitionLoot::create() {
    auto ship = std::make_shared<ShipDefinitionLoot>();
    ship->construct();
    return ship;
}

void ShipDefinitionLoot::construct() {
    // Where the parts sit on the hull picture, shared by every ship of the class.
    static const HullConstants hull{
        "Loot",
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{0, 0}}),
        {210, 322},
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{345, 312}, {389, 319}, {433, 324}}),
        0,
        std::make_shared<std::vector<std::vector<double>>>(std::vector<std::vector<double>>{{-170, -50}}),
    };
    constructHull(hull);
}

CORE_REGISTER(ShipDefinitionLoot) {}

}  // namespace definitions::ship
