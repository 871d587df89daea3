/*
 * Builds the EMP bay from the common bay defaults; damageChance stays 0 until a record or template
 * supplies it.
 */
#include "definitions/item/SpecialWeaponEMP.h"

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

CORE_REGISTER(SpecialWeaponEMP) {}

}  // namespace definitions::item
