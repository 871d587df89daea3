/*
 * Builds the bomber bay by running the common bay set-up first and then giving it the short name
 * "Bomber".
 */
#include "definitions/item/SpecialWeaponBomberBay.h"

namespace definitions::item {

std::shared_ptr<SpecialWeaponBomberBay> SpecialWeaponBomberBay::create() {
    auto bay = std::make_shared<SpecialWeaponBomberBay>();
    bay->construct();
    return bay;
}

void SpecialWeaponBomberBay::construct() {
    SpecialWeapon::construct();
    shortName = "Bomber";
}

CORE_REGISTER(SpecialWeaponBomberBay) {}

}  // namespace definitions::item
