#include "definitions/item/SpecialWeaponEMP.h"

#include "battle/parts/EmpBay.h"

namespace definitions::item {

std::shared_ptr<SpecialWeaponEMP> SpecialWeaponEMP::create() {
    auto bay = std::make_shared<SpecialWeaponEMP>();
    bay->construct();
    return bay;
}

void SpecialWeaponEMP::construct() {
    SpecialWeapon::construct();
    shortName = "EMP";
}

std::shared_ptr<battle::parts::ShipPart> SpecialWeaponEMP::getShipPart() { return makePart<battle::parts::EmpBay>(); }

CORE_REGISTER(SpecialWeaponEMP) {}

}  // namespace definitions::item
