/*
 * Sets up the Yellowbelly item, whose labels are written here directly, after the base set-up,
 * with no description key given.
 */
#include "definitions/item/BridgeItemFear.h"

namespace definitions::item {

std::shared_ptr<BridgeItemFear> BridgeItemFear::create() {
    auto item = std::make_shared<BridgeItemFear>();
    item->construct();
    return item;
}

void BridgeItemFear::construct() {
    BridgeItem::construct();
    name = "Yellowbelly";
    shortName = "YBELLY";
    price = 100000;
}

CORE_REGISTER(BridgeItemFear) {}

}  // namespace definitions::item
