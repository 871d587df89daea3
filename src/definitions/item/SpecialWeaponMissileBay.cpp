/*
 * Builds missile bays: create() allocates one and runs construct(), which names the bay after the
 * base class's set-up is done.
 */
#include "definitions/item/SpecialWeaponMissileBay.h"

namespace definitions::item {

std::shared_ptr<SpecialWeaponMissileBay> SpecialWeaponMissileBay::create() {
    auto bay = std::make_shared<SpecialWeaponMissileBay>();
    bay->construct();
    return bay;
}

void SpecialWeaponMissileBay::construct() {
    SpecialWeapon::construct();
    shortName = "Missile";
}

CORE_REGISTER(SpecialWeaponMissileBay) {}

}  // namespace definitions::item
