/*
 * Builds missile ports, which get their set-up from Weapon's construct() unchanged.
 */
#include "definitions/item/WeaponMissiles.h"

namespace definitions::item {

std::shared_ptr<WeaponMissiles> WeaponMissiles::create() {
    auto weapon = std::make_shared<WeaponMissiles>();
    weapon->construct();
    return weapon;
}

CORE_REGISTER(WeaponMissiles) {}

}  // namespace definitions::item
