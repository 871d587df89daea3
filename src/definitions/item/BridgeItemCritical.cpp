/*
 * Builds the critical-hit item in two steps, allocation and then construct, which names its
 * description key before the base set-up and prices it after.
 */
#include "definitions/item/BridgeItemCritical.h"

namespace definitions::item {

std::shared_ptr<BridgeItemCritical> BridgeItemCritical::create() {
    auto item = std::make_shared<BridgeItemCritical>();
    item->construct();
    return item;
}

void BridgeItemCritical::construct() {
    descriptionName = "critical";
    BridgeItem::construct();
    price = 100000;
}

CORE_REGISTER(BridgeItemCritical) {}

}  // namespace definitions::item
