/*
 * Sets up the mark 3 bomb item; only its labels differ from the base set-up, and the price is left
 * alone.
 */
#include "definitions/item/BridgeItemLargeBomb.h"

namespace definitions::item {

std::shared_ptr<BridgeItemLargeBomb> BridgeItemLargeBomb::create() {
    auto item = std::make_shared<BridgeItemLargeBomb>();
    item->construct();
    return item;
}

void BridgeItemLargeBomb::construct() {
    BridgeItem::construct();
    name = "Tyke Bomb (Mk.3)";
    shortName = "L. Bomb";
}

CORE_REGISTER(BridgeItemLargeBomb) {}

}  // namespace definitions::item
