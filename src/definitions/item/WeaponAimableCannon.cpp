#include "definitions/item/WeaponAimableCannon.h"

#include "battle/parts/AimableCannon.h"

namespace definitions::item {

std::shared_ptr<WeaponAimableCannon> WeaponAimableCannon::create() {
    auto weapon = std::make_shared<WeaponAimableCannon>();
    weapon->construct();
    return weapon;
}

std::shared_ptr<battle::parts::ShipPart> WeaponAimableCannon::getShipPart() { return makePart<battle::parts::AimableCannon>(); }

CORE_REGISTER(WeaponAimableCannon) {}

}  // namespace definitions::item
