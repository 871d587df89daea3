#include "definitions/item/SpecialWeaponFighterBay.h"

#include "battle/parts/FighterBay.h"

namespace definitions::item {

std::shared_ptr<SpecialWeaponFighterBay> SpecialWeaponFighterBay::create() {
    auto bay = std::make_shared<SpecialWeaponFighterBay>();
    bay->construct();
    return bay;
}

void SpecialWeaponFighterBay::construct() {
    SpecialWeapon::construct();
    shortName = "Fighters";
}

std::shared_ptr<battle::parts::ShipPart> SpecialWeaponFighterBay::getShipPart() { return makePart<battle::parts::FighterBay>(); }

CORE_REGISTER(SpecialWeaponFighterBay) {}

}  // namespace definitions::item
