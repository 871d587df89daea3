#include "definitions/item/BridgeItemShield.h"

#include "battle/Ship.h"

namespace definitions::item {

std::shared_ptr<BridgeItemShield> BridgeItemShield::create() {
    auto item = std::make_shared<BridgeItemShield>();
    item->construct();
    return item;
}

void BridgeItemShield::construct() {
    BridgeItem::construct();
    name = "Shield Generator";
    shortName = "Shield";
}

void BridgeItemShield::_startUse(const ShipPtr& ship) {
    if (ship) ship->createShield();
}

CORE_REGISTER(BridgeItemShield) {}

}  // namespace definitions::item
