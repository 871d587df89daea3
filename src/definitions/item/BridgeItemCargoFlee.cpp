#include "definitions/item/BridgeItemCargoFlee.h"

#include "base/WorldData.h"
#include "battle/DropCargoNotify.h"
#include "battle/Ship.h"
#include "definitions/character/PlayerDefinition.h"

namespace definitions::item {

std::shared_ptr<BridgeItemCargoFlee> BridgeItemCargoFlee::create() {
    auto item = std::make_shared<BridgeItemCargoFlee>();
    item->construct();
    return item;
}

void BridgeItemCargoFlee::construct() {
    BridgeItem::construct();
    name = "Drop Cargo & Flee";
    shortName = "Drop Cargo";
    price = 10000;
    activeTicks = 0;
    rechargeTicks = 100;
    forceUse = true;
}

void BridgeItemCargoFlee::_startUse(const ShipPtr& ship) {
    if (!mayFlee(ship)) return;
    const auto world = base::WorldData::_singleton;
    if (world && world->player && !world->player->commodities.empty())
        battle::DropCargoNotify::create();
    else
        ship->fleeing = true;
}

void BridgeItemCargoFlee::_updateAlways(const ShipPtr& ship) {
    if (ship) forceUseSelection = ship->fleeing;
}

CORE_REGISTER(BridgeItemCargoFlee) {}

}  // namespace definitions::item
