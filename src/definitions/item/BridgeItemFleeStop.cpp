/*
 * Builds the flight stop item, giving the base set-up its description key first and fixing the
 * price once that has run.
 */
#include "definitions/item/BridgeItemFleeStop.h"

namespace definitions::item {

std::shared_ptr<BridgeItemFleeStop> BridgeItemFleeStop::create() {
    auto item = std::make_shared<BridgeItemFleeStop>();
    item->construct();
    return item;
}

void BridgeItemFleeStop::construct() {
    descriptionName = "fleestop";
    BridgeItem::construct();
    price = 100000;
}

CORE_REGISTER(BridgeItemFleeStop) {}

}  // namespace definitions::item
