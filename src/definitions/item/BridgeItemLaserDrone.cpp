#include "definitions/item/BridgeItemLaserDrone.h"

#include "battle/Ship.h"
#include "battle/WeaponDroid.h"

namespace definitions::item {

std::shared_ptr<BridgeItemLaserDrone> BridgeItemLaserDrone::create() {
    auto item = std::make_shared<BridgeItemLaserDrone>();
    item->construct();
    return item;
}

void BridgeItemLaserDrone::construct() {
    BridgeItem::construct();
    name = "Combat Drones";
    shortName = "C. Drones";
}

void BridgeItemLaserDrone::_startUse(const ShipPtr& ship) {
    if (!ship) return;
    for (int i = 0; i < DRONES; ++i) {
        auto droid = battle::WeaponDroid::create();
        droid->position->x = ship->position->x;
        droid->position->y = ship->position->y;
        droid->parentShip = ship;
        droid->side = ship->side;
    }
}

CORE_REGISTER(BridgeItemLaserDrone) {}

}  // namespace definitions::item
