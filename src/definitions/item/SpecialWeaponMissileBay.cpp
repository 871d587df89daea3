#include "definitions/item/SpecialWeaponMissileBay.h"

#include "battle/parts/MissileBay.h"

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

std::shared_ptr<battle::parts::ShipPart> SpecialWeaponMissileBay::getShipPart() { return makePart<battle::parts::MissileBay>(); }

CORE_REGISTER(SpecialWeaponMissileBay) {}

}  // namespace definitions::item
