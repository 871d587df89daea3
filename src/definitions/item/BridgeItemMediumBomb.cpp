/*
 * Sets up the mark 2 bomb item; construct touches the labels alone, while damage and range are
 * constants of the class.
 */
#include "definitions/item/BridgeItemMediumBomb.h"

namespace definitions::item {

std::shared_ptr<BridgeItemMediumBomb> BridgeItemMediumBomb::create() {
    auto item = std::make_shared<BridgeItemMediumBomb>();
    item->construct();
    return item;
}

void BridgeItemMediumBomb::construct() {
    BridgeItem::construct();
    name = "Tyke Bomb (Mk.2)";
    shortName = "M. Bomb";
}

CORE_REGISTER(BridgeItemMediumBomb) {}

}  // namespace definitions::item
