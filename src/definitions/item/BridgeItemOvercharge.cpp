/*
 * Sets up the overclock item; its labels replace those of the base set-up, and no price is set
 * here.
 */
#include "definitions/item/BridgeItemOvercharge.h"

namespace definitions::item {

std::shared_ptr<BridgeItemOvercharge> BridgeItemOvercharge::create() {
    auto item = std::make_shared<BridgeItemOvercharge>();
    item->construct();
    return item;
}

void BridgeItemOvercharge::construct() {
    BridgeItem::construct();
    name = "Overclock";
    shortName = "OVERCLOCK";
}

CORE_REGISTER(BridgeItemOvercharge) {}

}  // namespace definitions::item
