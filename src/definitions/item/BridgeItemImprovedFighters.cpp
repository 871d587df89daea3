/*
 * Builds the fighter upgrade item; anything that makes one without create must call construct
 * itself, or these fields are never filled in.
 */
#include "definitions/item/BridgeItemImprovedFighters.h"

namespace definitions::item {

std::shared_ptr<BridgeItemImprovedFighters> BridgeItemImprovedFighters::create() {
    auto item = std::make_shared<BridgeItemImprovedFighters>();
    item->construct();
    return item;
}

void BridgeItemImprovedFighters::construct() {
    descriptionName = "impfighter";
    BridgeItem::construct();
    price = 50000;
}

CORE_REGISTER(BridgeItemImprovedFighters) {}

}  // namespace definitions::item
