/*
 * Builds the damage booster item: a description key for the base set-up to find, then a price on
 * top of it.
 */
#include "definitions/item/BridgeItemExtraDamage.h"

namespace definitions::item {

std::shared_ptr<BridgeItemExtraDamage> BridgeItemExtraDamage::create() {
    auto item = std::make_shared<BridgeItemExtraDamage>();
    item->construct();
    return item;
}

void BridgeItemExtraDamage::construct() {
    descriptionName = "extradamage";
    BridgeItem::construct();
    price = 50000;
}

CORE_REGISTER(BridgeItemExtraDamage) {}

}  // namespace definitions::item
