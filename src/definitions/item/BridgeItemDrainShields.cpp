/*
 * Sets up the drain drone item, with create handing out a shared pointer only after construct has
 * filled the fields in.
 */
#include "definitions/item/BridgeItemDrainShields.h"

namespace definitions::item {

std::shared_ptr<BridgeItemDrainShields> BridgeItemDrainShields::create() {
    auto item = std::make_shared<BridgeItemDrainShields>();
    item->construct();
    return item;
}

void BridgeItemDrainShields::construct() {
    descriptionName = "drainshields";
    BridgeItem::construct();
    price = 25000;
}

CORE_REGISTER(BridgeItemDrainShields) {}

}  // namespace definitions::item
