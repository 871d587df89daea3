#include "definitions/item/SpecialWeaponRepair.h"

#include "battle/parts/RepairBay.h"

namespace definitions::item {

std::shared_ptr<SpecialWeaponRepair> SpecialWeaponRepair::create() {
    auto bay = std::make_shared<SpecialWeaponRepair>();
    bay->construct();
    return bay;
}

void SpecialWeaponRepair::construct() {
    SpecialWeapon::construct();
    shortName = "Repair";
}

std::shared_ptr<battle::parts::ShipPart> SpecialWeaponRepair::getShipPart() { return makePart<battle::parts::RepairBay>(); }

CORE_FIELDS(SpecialWeaponRepair, repairRate, totalRepair)

}  // namespace definitions::item
