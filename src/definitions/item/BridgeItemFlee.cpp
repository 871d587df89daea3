#include "definitions/item/BridgeItemFlee.h"

#include "battle/Ship.h"

namespace definitions::item {

std::shared_ptr<BridgeItemFlee> BridgeItemFlee::create() {
    auto item = std::make_shared<BridgeItemFlee>();
    item->construct();
    return item;
}

void BridgeItemFlee::construct() {
    BridgeItem::construct();
    name = "Hyperdrive Becon";
    shortName = "Flee";
    price = 10000;
    activeTicks = 0;
    rechargeTicks = 1000;
    forceUse = true;
}

void BridgeItemFlee::startUse(const ShipPtr& ship) {
    lastFiredWorldTicks = worldTicks();
    _startUse(ship);
}

void BridgeItemFlee::_startUse(const ShipPtr& ship) {
    if (mayFlee(ship)) ship->fleeing = true;
}

void BridgeItemFlee::_updateAlways(const ShipPtr& ship) {
    if (ship) forceUseSelection = ship->fleeing;
}

CORE_REGISTER(BridgeItemFlee) {}

}  // namespace definitions::item
