#include "definitions/item/SpecialWeaponFlakBay.h"

#include "battle/parts/FlakBay.h"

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

std::shared_ptr<battle::parts::ShipPart> SpecialWeaponFlakBay::getShipPart() { return makePart<battle::parts::FlakBay>(); }

CORE_REGISTER(SpecialWeaponFlakBay) {}

}  // namespace definitions::item
