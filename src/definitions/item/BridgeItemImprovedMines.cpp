/*
 * Sets up the mine upgrade item; the key must be known before the base set-up runs, while the
 * price must come after.
 */
#include "definitions/item/BridgeItemImprovedMines.h"

namespace definitions::item {

std::shared_ptr<BridgeItemImprovedMines> BridgeItemImprovedMines::create() {
    auto item = std::make_shared<BridgeItemImprovedMines>();
    item->construct();
    return item;
}

void BridgeItemImprovedMines::construct() {
    descriptionName = "impmines";
    BridgeItem::construct();
    price = 50000;
}

CORE_REGISTER(BridgeItemImprovedMines) {}

}  // namespace definitions::item
