#include "definitions/item/SpecialWeaponLaserBay.h"

#include "battle/parts/LaserBay.h"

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

std::shared_ptr<battle::parts::ShipPart> SpecialWeaponLaserBay::getShipPart() { return makePart<battle::parts::LaserBay>(); }

CORE_REGISTER(SpecialWeaponLaserBay) {}

}  // namespace definitions::item
