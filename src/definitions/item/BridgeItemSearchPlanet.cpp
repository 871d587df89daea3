/*
 * Builds the search pods item and allows it only where atDeadDock accepts the scene.
 */
#include "definitions/item/BridgeItemSearchPlanet.h"

namespace definitions::item {

std::shared_ptr<BridgeItemSearchPlanet> BridgeItemSearchPlanet::create() {
    auto item = std::make_shared<BridgeItemSearchPlanet>();
    item->construct();
    return item;
}

void BridgeItemSearchPlanet::construct() {
    descriptionName = "searchplanet";
    BridgeItem::construct();
    price = 50000;
}

// The same test as the mining pods use, so both items are open in the same scenes.
bool BridgeItemSearchPlanet::sceneAppropriate(const ScenePtr& scene) { return atDeadDock(scene); }

CORE_REGISTER(BridgeItemSearchPlanet) {}

}  // namespace definitions::item
