/*
 * Sets up the flee item and replaces the base start of a use with a shorter one.
 */
#include "definitions/item/BridgeItemFlee.h"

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
    // The time of use is recorded before the effect starts; BridgeItem::startUse is not called
    // from here.
    lastFiredWorldTicks = worldTicks();
    _startUse(ship);
}

CORE_REGISTER(BridgeItemFlee) {}

}  // namespace definitions::item
