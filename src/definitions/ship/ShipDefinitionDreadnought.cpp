/*
 * Makes a ship in two steps: create() allocates the object, then construct() passes the hull table
 * to constructHull(). An object made without create() has no hull data until construct() is
 * called.
 */
#include "definitions/ship/ShipDefinitionDreadnought.h"

namespace definitions::ship {

std::shared_ptr<ShipDefinitionDreadnought> ShipDefinitionDreadnought::create() {
    auto ship = std::make_shared<ShipDefinitionDreadnought>();
    ship->construct();
    return ship;
}

// The table is a function-local static, built on the first call, so later ships pass the same
// position vectors.
void ShipDefinitionDreadnought::construct() {
    // Where the parts sit on the hull picture, shared by every ship of the class.
    static const HullConstants hull{
        "Hulk",
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{303, 148}, {353, 156}, {403, 164}, {453, 172}, {503, 180}, {553, 188}}),
        {170, 254},
        std::make_shared<std::vector<std::vector<int>>>(std::vector<std::vector<int>>{{353, 391}, {395, 395}, {440, 399}, {488, 403}, {534, 406}}),
        0,
        std::make_shared<std::vector<std::vector<double>>>(std::vector<std::vector<double>>{{-325, -30}, {-325, 0}}),
    };
    constructHull(hull);
}

CORE_REGISTER(ShipDefinitionDreadnought) {}

}  // namespace definitions::ship
