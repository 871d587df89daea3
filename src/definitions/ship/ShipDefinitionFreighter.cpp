#include "definitions/ship/ShipDefinitionFreighter.h"

namespace definitions::ship {

std::shared_ptr<ShipDefinitionFreighter> ShipDefinitionFreighter::create() {
    auto ship = std::make_shared<ShipDefinitionFreighter>();
    ship->construct();
    return ship;
}

void ShipDefinitionFreighter::construct() {
    // Where the parts sit on the hull picture, shared by every ship of the class.
    static const HullConstants hull{
        "Barge",
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{376, 208}, {426, 216}, {476, 224}, {526, 232}}),
        {240, 322},
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{389, 385}, {345, 378}, {433, 390}}),
        0,
        std::make_shared<std::vector<std::vector<double>>>(std::vector<std::vector<double>>{{-255, -15}}),
    };
    constructHull(hull);
}

CORE_REGISTER(ShipDefinitionFreighter) {}

}  // namespace definitions::ship
