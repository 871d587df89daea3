#include "definitions/item/BridgeItemOvercharge.h"

#include "battle/Ship.h"

namespace definitions::item {

std::shared_ptr<BridgeItemOvercharge> BridgeItemOvercharge::create() {
    auto item = std::make_shared<BridgeItemOvercharge>();
    item->construct();
    return item;
}

void BridgeItemOvercharge::construct() {
    BridgeItem::construct();
    name = "Overclock";
    shortName = "OVERCLOCK";
}

void BridgeItemOvercharge::_startUse(const ShipPtr& ship) {
    if (ship) ship->overcharge = OVERCHARGE_TICKS;
}

CORE_REGISTER(BridgeItemOvercharge) {}

}  // namespace definitions::item
