/*
 * Builds the repair drones item, which has both a description key and labels of its own.
 */
#include "definitions/item/BridgeItemEmergencyRepair.h"

namespace definitions::item {

std::shared_ptr<BridgeItemEmergencyRepair> BridgeItemEmergencyRepair::create() {
    auto item = std::make_shared<BridgeItemEmergencyRepair>();
    item->construct();
    return item;
}

void BridgeItemEmergencyRepair::construct() {
    descriptionName = "emergencyrepair";
    BridgeItem::construct();
    // Written after the base set-up, so these labels replace any it derived from the description
    // key.
    name = "Repair Drones";
    shortName = "R. Drones";
    price = 50000;
}

CORE_REGISTER(BridgeItemEmergencyRepair) {}

}  // namespace definitions::item
