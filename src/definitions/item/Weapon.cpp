/*
 * Builds the base gun and lists its two fields for the object system.
 */
#include "definitions/item/Weapon.h"

namespace definitions::item {

std::shared_ptr<Weapon> Weapon::create() {
    auto weapon = std::make_shared<Weapon>();
    weapon->construct();
    return weapon;
}

void Weapon::construct() {
    ItemDefinition::construct();
    // Set after the base call, so the base's set-up cannot overwrite it.
    deprecated = true;
}

CORE_FIELDS(Weapon, damage, rateOfFire)

}  // namespace definitions::item
