/*
 * Builds turning cannons; the construct() it runs is inherited from Weapon, which marks them
 * deprecated.
 */
#include "definitions/item/WeaponAimableCannon.h"

namespace definitions::item {

std::shared_ptr<WeaponAimableCannon> WeaponAimableCannon::create() {
    auto weapon = std::make_shared<WeaponAimableCannon>();
    weapon->construct();
    return weapon;
}

CORE_REGISTER(WeaponAimableCannon) {}

}  // namespace definitions::item
