#include "definitions/ship/ShipDefinitionFrigate.h"

namespace definitions::ship {

std::shared_ptr<ShipDefinitionFrigate> ShipDefinitionFrigate::create() {
    auto ship = std::make_shared<ShipDefinitionFrigate>();
    ship->construct();
    return ship;
}

void ShipDefinitionFrigate::construct() {
    // Where the parts sit on the hull picture, shared by every ship of the class.
    static const HullConstants hull{
        "Frigate",
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{351, 202}, {401, 210}, {451, 218}, {501, 226}, {551, 234}}),
        {225, 309},
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{381, 360}, {427, 366}, {335, 354}}),
        0,
        std::make_shared<std::vector<std::vector<double>>>(std::vector<std::vector<double>>{{-255, -15}}),
    };
    constructHull(hull);
}

CORE_REGISTER(ShipDefinitionFrigate) {}

}  // namespace definitions::ship
