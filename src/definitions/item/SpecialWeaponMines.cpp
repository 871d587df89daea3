#include "definitions/item/SpecialWeaponMines.h"

#include "battle/parts/MineBay.h"

namespace definitions::item {

std::shared_ptr<SpecialWeaponMines> SpecialWeaponMines::create() {
    auto bay = std::make_shared<SpecialWeaponMines>();
    bay->construct();
    return bay;
}

void SpecialWeaponMines::construct() {
    SpecialWeapon::construct();
    shortName = "Mines";
}

std::shared_ptr<battle::parts::ShipPart> SpecialWeaponMines::getShipPart() { return makePart<battle::parts::MineBay>(); }

CORE_REGISTER(SpecialWeaponMines) {}

}  // namespace definitions::item
