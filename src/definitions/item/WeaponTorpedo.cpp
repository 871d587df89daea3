#include "definitions/item/WeaponTorpedo.h"

#include "battle/parts/TorpedoLauncher.h"

namespace definitions::item {

std::shared_ptr<WeaponTorpedo> WeaponTorpedo::create() {
    auto weapon = std::make_shared<WeaponTorpedo>();
    weapon->construct();
    return weapon;
}

std::shared_ptr<battle::parts::ShipPart> WeaponTorpedo::getShipPart() { return makePart<battle::parts::TorpedoLauncher>(); }

CORE_REGISTER(WeaponTorpedo) {}

}  // namespace definitions::item
