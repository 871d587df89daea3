/*
 * Builds the mark 1 bomb item; as with the larger marks, construct sets labels only and no price.
 */
#include "definitions/item/BridgeItemSmallBomb.h"

namespace definitions::item {

std::shared_ptr<BridgeItemSmallBomb> BridgeItemSmallBomb::create() {
    auto item = std::make_shared<BridgeItemSmallBomb>();
    item->construct();
    return item;
}

void BridgeItemSmallBomb::construct() {
    BridgeItem::construct();
    name = "Tyke Bomb (Mk.1)";
    shortName = "S. Bomb";
}

CORE_REGISTER(BridgeItemSmallBomb) {}

}  // namespace definitions::item
