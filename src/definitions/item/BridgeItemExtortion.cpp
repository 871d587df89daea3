/*
 * Sets up the extortion device and ties its use to the galaxy map.
 */
#include "definitions/item/BridgeItemExtortion.h"

namespace definitions::item {

std::shared_ptr<BridgeItemExtortion> BridgeItemExtortion::create() {
    auto item = std::make_shared<BridgeItemExtortion>();
    item->construct();
    return item;
}

void BridgeItemExtortion::construct() {
    descriptionName = "extortion";
    BridgeItem::construct();
    price = 50000;
}

// Agrees with usedOnMap, which is true for this class; change the two together.
bool BridgeItemExtortion::sceneAppropriate(const ScenePtr& scene) { return onGalaxyMap(scene); }

CORE_REGISTER(BridgeItemExtortion) {}

}  // namespace definitions::item
