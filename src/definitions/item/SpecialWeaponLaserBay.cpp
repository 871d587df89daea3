/*
 * Builds the laser bay from the common bay defaults, so it starts unfocused, with focus 0, until
 * its record says otherwise.
 */
#include "definitions/item/SpecialWeaponLaserBay.h"

namespace definitions::item {

std::shared_ptr<SpecialWeaponLaserBay> SpecialWeaponLaserBay::create() {
    auto bay = std::make_shared<SpecialWeaponLaserBay>();
    bay->construct();
    return bay;
}

void SpecialWeaponLaserBay::construct() {
    SpecialWeapon::construct();
    shortName = "Cannon";
}

CORE_REGISTER(SpecialWeaponLaserBay) {}

}  // namespace definitions::item
