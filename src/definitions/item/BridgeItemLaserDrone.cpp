/*
 * Builds the combat drones item, writing both labels after the base set-up so that they stand, and
 * leaving the price to the base.
 */
#include "definitions/item/BridgeItemLaserDrone.h"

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

CORE_REGISTER(BridgeItemLaserDrone) {}

}  // namespace definitions::item
