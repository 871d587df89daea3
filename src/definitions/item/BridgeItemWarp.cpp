#include "definitions/item/BridgeItemWarp.h"

#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "qor/Machine.h"
#include "scenes/GalaxyScene.h"

namespace definitions::item {

std::shared_ptr<BridgeItemWarp> BridgeItemWarp::create() {
    auto item = std::make_shared<BridgeItemWarp>();
    item->construct();
    return item;
}

void BridgeItemWarp::construct() {
    descriptionName = "warp";
    BridgeItem::construct();
    price = 50000;
    activeTicks = 0;
    rechargeTicks = 2000;
}

bool BridgeItemWarp::sceneAppropriate(const ScenePtr&) { return onRoute(); }

void BridgeItemWarp::_startUse(const ShipPtr&) {
    const auto map = std::dynamic_pointer_cast<scenes::GalaxyScene>(qor::Machine::currentlyUpdatingScene);
    const auto icon = map ? map->playerIcon : nullptr;
    if (!icon) return;
    galaxy::PlayerShipIcon::Planet destination;
    if (icon->flyQueue && !icon->flyQueue->empty()) {
        destination = icon->flyQueue->back();
        icon->flyQueue = nullptr;
    }
    if (!destination) destination = icon->target;
    if (!destination) return;
    icon->onPlanet = destination;
    icon->position->x = destination->position->x;
    icon->position->y = destination->position->y;
    icon->target = nullptr;
}

CORE_REGISTER(BridgeItemWarp) {}

}  // namespace definitions::item
