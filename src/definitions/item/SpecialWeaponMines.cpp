/*
 * Builds mine bays: create() allocates one and runs construct(), which sets the short name after
 * the base class's own set-up.
 */
#include "definitions/item/SpecialWeaponMines.h"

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

CORE_REGISTER(SpecialWeaponMines) {}

}  // namespace definitions::item
