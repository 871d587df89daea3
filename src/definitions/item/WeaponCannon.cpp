/*
 * Builds fixed cannons, with Weapon's inherited construct() as their whole set-up.
 */
#include "definitions/item/WeaponCannon.h"

namespace definitions::item {

std::shared_ptr<WeaponCannon> WeaponCannon::create() {
    auto weapon = std::make_shared<WeaponCannon>();
    weapon->construct();
    return weapon;
}

CORE_REGISTER(WeaponCannon) {}

}  // namespace definitions::item
