#include "definitions/item/BridgeItemEmergencyRepair.h"

#include "battle/RepairDroid.h"
#include "battle/Ship.h"
#include "core/PlainRandom.h"

namespace definitions::item {

std::shared_ptr<BridgeItemEmergencyRepair> BridgeItemEmergencyRepair::create() {
    auto item = std::make_shared<BridgeItemEmergencyRepair>();
    item->construct();
    return item;
}

void BridgeItemEmergencyRepair::construct() {
    descriptionName = "emergencyrepair";
    BridgeItem::construct();
    name = "Repair Drones";
    shortName = "R. Drones";
    price = 50000;
}

void BridgeItemEmergencyRepair::_startUse(const ShipPtr& ship) {
    if (!ship) return;
    for (int i = 0; i < DRONES; ++i) {
        auto droid = battle::RepairDroid::create();
        droid->position->x = (core::PlainRandom::next() - 0.5) * SPREAD_X + ship->position->x;
        droid->position->y = (core::PlainRandom::next() - 0.5) * SPREAD_Y + ship->position->y;
        droid->parentShip = ship;
    }
}

CORE_REGISTER(BridgeItemEmergencyRepair) {}

}  // namespace definitions::item
