/*
 * Builds repair bays in two steps, allocation then construct(), and hands their own two fields to
 * the object system.
 */
#include "definitions/item/SpecialWeaponRepair.h"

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

CORE_FIELDS(SpecialWeaponRepair, repairRate, totalRepair)

}  // namespace definitions::item
