#include "definitions/item/SpecialWeaponBomberBay.h"

#include "battle/parts/BomberBay.h"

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

std::shared_ptr<battle::parts::ShipPart> SpecialWeaponBomberBay::getShipPart() { return makePart<battle::parts::BomberBay>(); }

CORE_REGISTER(SpecialWeaponBomberBay) {}

}  // namespace definitions::item
