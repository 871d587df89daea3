#include "definitions/item/BridgeItemDrainShields.h"

#include <algorithm>

#include "battle/Ship.h"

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

void BridgeItemDrainShields::_update(const ShipPtr& ship) {
    const auto enemy = ship ? ship->enemy.lock() : nullptr;
    if (!enemy) return;
    const double amount = enemy->totalHealth * attribute / 100000;
    enemy->health = std::max(enemy->health - amount, 0.0);
    ship->health = std::min(ship->health + amount, ship->totalHealth);
}

CORE_REGISTER(BridgeItemDrainShields) {}

}  // namespace definitions::item
