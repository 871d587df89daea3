/*
 * Supplies the colossus's fixed layout and label to the shared hull construction, which sizes its
 * slot lists by the counts this class overrides.
 */
#include "definitions/ship/ShipDefinitionColossus.h"

namespace definitions::ship {

std::shared_ptr<ShipDefinitionColossus> ShipDefinitionColossus::create() {
    auto ship = std::make_shared<ShipDefinitionColossus>();
    ship->construct();
    return ship;
}

void ShipDefinitionColossus::construct() {
    // Where the parts sit on the hull picture, shared by every ship of the class.
    static const HullConstants hull{
        "Colossus",
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{96, 140}, {137, 146}, {178, 152}, {219, 158}, {260, 164}, {301, 170}, {341, 176}}),
        {-90, 330},
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{200, 360}, {243, 363}, {286, 366}, {329, 369}, {372, 372}, {415, 375}, {458, 378}}),
        0,
        std::make_shared<std::vector<std::vector<double>>>(std::vector<std::vector<double>>{{-630, 15}, {-630, 115}}),
    };
    // The constants are built once, on the first call. Each ship receives the same coordinate
    // lists by pointer, so changing one through a ship would change them for all colossi.
    constructHull(hull);
}

CORE_REGISTER(ShipDefinitionColossus) {}

}  // namespace definitions::ship
