/*
 * Builds the flak bay from the common bay defaults, where launchCount and salvoCount both start at
 * 1.
 */
#include "definitions/item/SpecialWeaponFlakBay.h"

namespace definitions::item {

std::shared_ptr<SpecialWeaponFlakBay> SpecialWeaponFlakBay::create() {
    auto bay = std::make_shared<SpecialWeaponFlakBay>();
    bay->construct();
    return bay;
}

void SpecialWeaponFlakBay::construct() {
    SpecialWeapon::construct();
    shortName = "Flak";
}

CORE_REGISTER(SpecialWeaponFlakBay) {}

}  // namespace definitions::item
