/*
 * Sets up the flight booster item: the description key precedes the base set-up and the price
 * follows it, an order to keep.
 */
#include "definitions/item/BridgeItemImprovedFlee.h"

namespace definitions::item {

std::shared_ptr<BridgeItemImprovedFlee> BridgeItemImprovedFlee::create() {
    auto item = std::make_shared<BridgeItemImprovedFlee>();
    item->construct();
    return item;
}

void BridgeItemImprovedFlee::construct() {
    descriptionName = "impflee";
    BridgeItem::construct();
    price = 50000;
}

CORE_REGISTER(BridgeItemImprovedFlee) {}

}  // namespace definitions::item
