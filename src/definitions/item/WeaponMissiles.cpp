#include "definitions/item/WeaponMissiles.h"

#include "battle/parts/MissileLauncher.h"

namespace definitions::item {

std::shared_ptr<WeaponMissiles> WeaponMissiles::create() {
    auto weapon = std::make_shared<WeaponMissiles>();
    weapon->construct();
    return weapon;
}

std::shared_ptr<battle::parts::ShipPart> WeaponMissiles::getShipPart() { return makePart<battle::parts::MissileLauncher>(); }

CORE_REGISTER(WeaponMissiles) {}

}  // namespace definitions::item
