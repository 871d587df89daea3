#include "definitions/item/BridgeItemFear.h"

namespace definitions::item {

std::shared_ptr<BridgeItemFear> BridgeItemFear::create() {
    auto item = std::make_shared<BridgeItemFear>();
    item->construct();
    return item;
}

void BridgeItemFear::construct() {
    BridgeItem::construct();
    name = "Yellowbelly";
    shortName = "YBELLY";
    price = 100000;
}

void BridgeItemFear::_startUse(const ShipPtr& ship) {
    setEnemiesFleeing(ship, true, "FEAR SUCCESSFUL!", "FEAR FAILED!");
}

CORE_REGISTER(BridgeItemFear) {}

}  // namespace definitions::item
