/*
 * Builds torpedo ports, leaving their set-up to the construct() inherited from Weapon.
 */
#include "definitions/item/WeaponTorpedo.h"

namespace definitions::item {

std::shared_ptr<WeaponTorpedo> WeaponTorpedo::create() {
    auto weapon = std::make_shared<WeaponTorpedo>();
    weapon->construct();
    return weapon;
}

CORE_REGISTER(WeaponTorpedo) {}

}  // namespace definitions::item
