/*
 * Defines the armorup device: its text key and its price of 50000.
 */
#include "definitions/item/BridgeItemArmorUp.h"

namespace definitions::item {

std::shared_ptr<BridgeItemArmorUp> BridgeItemArmorUp::create() {
    auto item = std::make_shared<BridgeItemArmorUp>();
    item->construct();
    return item;
}

void BridgeItemArmorUp::construct() {
    // Set first, because the base construct looks up armorup_name with it.
    descriptionName = "armorup";
    BridgeItem::construct();
    price = 50000;
}

CORE_REGISTER(BridgeItemArmorUp) {}

}  // namespace definitions::item
