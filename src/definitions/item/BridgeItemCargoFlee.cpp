/*
 * Builds the drop-cargo flee item: create allocates it, then construct lays this item's own
 * labels, price and timings over the base set-up.
 */
#include "definitions/item/BridgeItemCargoFlee.h"

namespace definitions::item {

std::shared_ptr<BridgeItemCargoFlee> BridgeItemCargoFlee::create() {
    auto item = std::make_shared<BridgeItemCargoFlee>();
    item->construct();
    return item;
}

void BridgeItemCargoFlee::construct() {
    BridgeItem::construct();
    name = "Drop Cargo & Flee";
    shortName = "Drop Cargo";
    price = 10000;
    // These timings follow the base set-up so that they win over anything it puts there.
    activeTicks = 0;
    rechargeTicks = 100;
    forceUse = true;
}

CORE_REGISTER(BridgeItemCargoFlee) {}

}  // namespace definitions::item
