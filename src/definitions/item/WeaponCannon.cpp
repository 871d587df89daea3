#include "definitions/item/WeaponCannon.h"

#include "battle/parts/Cannon.h"

namespace definitions::item {

std::shared_ptr<WeaponCannon> WeaponCannon::create() {
    auto weapon = std::make_shared<WeaponCannon>();
    weapon->construct();
    return weapon;
}

std::shared_ptr<battle::parts::ShipPart> WeaponCannon::getShipPart() { return makePart<battle::parts::Cannon>(); }

CORE_REGISTER(WeaponCannon) {}

}  // namespace definitions::item
