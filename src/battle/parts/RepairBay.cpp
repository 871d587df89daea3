/*
 * Releases all its drones in one call of _launch, with no launch state. The bay aims at nothing:
 * getTarget returns null, and the drones get only a position, the ship and the item.
 */
#include "battle/parts/RepairBay.h"

#include "battle/RepairDroid.h"
#include "core/PlainRandom.h"
#include "definitions/item/SpecialWeaponRepair.h"
#include "qor/resource/Resources.h"

namespace battle::parts {

std::shared_ptr<RepairBay> RepairBay::create() {
    auto part = std::make_shared<RepairBay>();
    part->construct();
    return part;
}

void RepairBay::construct() {
    ShipPartSpecialWeapon::construct();
    useOnce = true;
}

ShipPart::ImagePtr RepairBay::getIcon() { return qor::resource::Resources::getImage("repairoverlay.png"); }

void RepairBay::_launch() {
    for (int i = 0; i < DRONES; ++i) {
        auto droid = RepairDroid::create();
        // A draw of 0 puts a drone 150 left of the bay, a draw of 0.5 right on it; vertically the
        // reach is 50.
        droid->setX(getX() + (core::PlainRandom::next() - 0.5) * SPREAD_X);
        droid->setY(getY() + (core::PlainRandom::next() - 0.5) * SPREAD_Y);
        droid->parentShip = parentShip;
        // The cast gives null when the item is not a SpecialWeaponRepair.
        droid->definition = std::dynamic_pointer_cast<definitions::item::SpecialWeaponRepair>(definition);
    }
}

CORE_REGISTER(RepairBay) {}

}  // namespace battle::parts
