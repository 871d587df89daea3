/*
 * Sets up the Mousetrap item; labels and price all follow the base set-up, so the values given
 * here are final.
 */
#include "definitions/item/BridgeItemStun.h"

namespace definitions::item {

std::shared_ptr<BridgeItemStun> BridgeItemStun::create() {
    auto item = std::make_shared<BridgeItemStun>();
    item->construct();
    return item;
}

void BridgeItemStun::construct() {
    BridgeItem::construct();
    name = "Mousetrap";
    shortName = "MTRAP";
    price = 50000;
}

CORE_REGISTER(BridgeItemStun) {}

}  // namespace definitions::item
