/*
 * Builds the fighter bay from the common bay defaults, with one launch per use until its record
 * gives another launchCount.
 */
#include "definitions/item/SpecialWeaponFighterBay.h"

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

CORE_REGISTER(SpecialWeaponFighterBay) {}

}  // namespace definitions::item
