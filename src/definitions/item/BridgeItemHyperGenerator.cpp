/*
 * Sets up the hyper generator, whose description key is "speed" rather than a form of the class
 * name.
 */
#include "definitions/item/BridgeItemHyperGenerator.h"

namespace definitions::item {

std::shared_ptr<BridgeItemHyperGenerator> BridgeItemHyperGenerator::create() {
    auto item = std::make_shared<BridgeItemHyperGenerator>();
    item->construct();
    return item;
}

void BridgeItemHyperGenerator::construct() {
    descriptionName = "speed";
    BridgeItem::construct();
    price = 50000;
}

// Map use only, matching usedOnMap in the class.
bool BridgeItemHyperGenerator::sceneAppropriate(const ScenePtr& scene) { return onGalaxyMap(scene); }

CORE_REGISTER(BridgeItemHyperGenerator) {}

}  // namespace definitions::item
