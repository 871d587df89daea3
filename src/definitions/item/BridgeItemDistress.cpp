/*
 * Builds the distress call item; its description key goes in before the base set-up, its price
 * after, so the base cannot overwrite the price.
 */
#include "definitions/item/BridgeItemDistress.h"

namespace definitions::item {

std::shared_ptr<BridgeItemDistress> BridgeItemDistress::create() {
    auto item = std::make_shared<BridgeItemDistress>();
    item->construct();
    return item;
}

void BridgeItemDistress::construct() {
    descriptionName = "distress";
    BridgeItem::construct();
    price = 250000;
}

CORE_REGISTER(BridgeItemDistress) {}

}  // namespace definitions::item
