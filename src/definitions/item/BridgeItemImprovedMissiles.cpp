/*
 * Builds the missile upgrade item; create returns it fully set up, with the description key and
 * price that set it apart from its siblings.
 */
#include "definitions/item/BridgeItemImprovedMissiles.h"

namespace definitions::item {

std::shared_ptr<BridgeItemImprovedMissiles> BridgeItemImprovedMissiles::create() {
    auto item = std::make_shared<BridgeItemImprovedMissiles>();
    item->construct();
    return item;
}

void BridgeItemImprovedMissiles::construct() {
    descriptionName = "impmissiles";
    BridgeItem::construct();
    price = 50000;
}

CORE_REGISTER(BridgeItemImprovedMissiles) {}

}  // namespace definitions::item
