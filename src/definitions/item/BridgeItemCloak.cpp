/*
 * Sets up the cloak and limits it to the galaxy map.
 */
#include "definitions/item/BridgeItemCloak.h"

namespace definitions::item {

std::shared_ptr<BridgeItemCloak> BridgeItemCloak::create() {
    auto item = std::make_shared<BridgeItemCloak>();
    item->construct();
    return item;
}

void BridgeItemCloak::construct() {
    // Set ahead of the base construct, so the key is already in place when that runs.
    descriptionName = "cloak";
    BridgeItem::construct();
    price = 50000;
}

bool BridgeItemCloak::sceneAppropriate(const ScenePtr& scene) { return onGalaxyMap(scene); }

CORE_REGISTER(BridgeItemCloak) {}

}  // namespace definitions::item
