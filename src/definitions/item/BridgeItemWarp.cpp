/*
 * Builds the warp device and ties its use to onRoute(): the scene passed to sceneAppropriate is
 * ignored.
 */
#include "definitions/item/BridgeItemWarp.h"

namespace definitions::item {

std::shared_ptr<BridgeItemWarp> BridgeItemWarp::create() {
    auto item = std::make_shared<BridgeItemWarp>();
    item->construct();
    return item;
}

void BridgeItemWarp::construct() {
    descriptionName = "warp";
    BridgeItem::construct();
    // Set after the base construct, so these values stand.
    price = 50000;
    activeTicks = 0;
    rechargeTicks = 2000;
}

bool BridgeItemWarp::sceneAppropriate(const ScenePtr&) { return onRoute(); }

CORE_REGISTER(BridgeItemWarp) {}

}  // namespace definitions::item
