/*
 * Builds the laser upgrade item by allocating it and running construct, which wraps the base
 * set-up between key and price.
 */
#include "definitions/item/BridgeItemImprovedLaser.h"

namespace definitions::item {

std::shared_ptr<BridgeItemImprovedLaser> BridgeItemImprovedLaser::create() {
    auto item = std::make_shared<BridgeItemImprovedLaser>();
    item->construct();
    return item;
}

void BridgeItemImprovedLaser::construct() {
    descriptionName = "implaser";
    BridgeItem::construct();
    price = 50000;
}

CORE_REGISTER(BridgeItemImprovedLaser) {}

}  // namespace definitions::item
