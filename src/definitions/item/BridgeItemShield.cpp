/*
 * Sets up the shield generator item by laying two labels over the base set-up, which also decides
 * its price.
 */
#include "definitions/item/BridgeItemShield.h"

namespace definitions::item {

std::shared_ptr<BridgeItemShield> BridgeItemShield::create() {
    auto item = std::make_shared<BridgeItemShield>();
    item->construct();
    return item;
}

void BridgeItemShield::construct() {
    BridgeItem::construct();
    name = "Shield Generator";
    shortName = "Shield";
}

CORE_REGISTER(BridgeItemShield) {}

}  // namespace definitions::item
