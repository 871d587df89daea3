/*
 * Builds the mining pods item and allows it only at a dead planet's dock.
 */
#include "definitions/item/BridgeItemMining.h"

namespace definitions::item {

std::shared_ptr<BridgeItemMining> BridgeItemMining::create() {
    auto item = std::make_shared<BridgeItemMining>();
    item->construct();
    return item;
}

void BridgeItemMining::construct() {
    descriptionName = "mining";
    BridgeItem::construct();
    price = 50000;
}

// Tests the dock, not the map, and the class leaves usedOnMap as inherited.
bool BridgeItemMining::sceneAppropriate(const ScenePtr& scene) { return atDeadDock(scene); }

CORE_REGISTER(BridgeItemMining) {}

}  // namespace definitions::item
