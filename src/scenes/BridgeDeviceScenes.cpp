/*
 * Answers the scene questions and performs the device acts by casting the live scene to the class
 * each one needs. warp and onRoute look at the scene being updated, while the pod acts start from
 * the scene that holds the ship. An act that finds some other scene, or lacks what it needs there,
 * returns without changing anything. install hands over plain pointers to these file-local
 * functions, so it has to run before a device can reach them.
 */
#include "scenes/BridgeDeviceScenes.h"

#include <memory>

#include "core/Number.h"
#include "core/PlainRandom.h"
#include "definitions/item/BridgeItemMining.h"
#include "definitions/item/BridgeItemSearchPlanet.h"
#include "definitions/item/BridgeItemWarp.h"
#include "definitions/item/ItemActions.h"
#include "definitions/world/DockLocationDefinition.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "objects/PlanetPod.h"
#include "qor/Machine.h"
#include "qor/tools/Random.h"
#include "scenes/BattleScene.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"

namespace scenes {

namespace {

namespace item = definitions::item;
using item::BridgeItem;
using item::ItemActions;
using EntityPtr = ItemActions::EntityPtr;
using ScenePtr = ItemActions::ScenePtr;

// Ticks between one pod of a volley and the next.
constexpr int POD_DELAY = 50;

bool isBattle(const ScenePtr& scene) { return std::dynamic_pointer_cast<BattleScene>(scene) != nullptr; }

bool isGalaxyMap(const ScenePtr& scene) { return std::dynamic_pointer_cast<GalaxyScene>(scene) != nullptr; }

// A docked scene whose definition is still null counts as not dead.
bool isDeadDock(const ScenePtr& scene) {
    const auto docked = std::dynamic_pointer_cast<DockedScene>(scene);
    return docked && docked->definition && docked->definition->dead;
}

bool onRoute() {
    const auto map = std::dynamic_pointer_cast<GalaxyScene>(qor::Machine::currentlyUpdatingScene);
    return map && map->playerIcon && map->playerIcon->target;
}

// The player's map ship stands at the end of its route at once.
void warp(BridgeItem&, const EntityPtr&) {
    const auto map = std::dynamic_pointer_cast<GalaxyScene>(qor::Machine::currentlyUpdatingScene);
    const auto icon = map ? map->playerIcon : nullptr;
    if (!icon) return;
    galaxy::PlayerShipIcon::Planet destination;
    // The last queued planet is the route's end, so it is preferred to target. The queue is
    // dropped with it, or the icon would keep stops it has already jumped past.
    if (icon->flyQueue && !icon->flyQueue->empty()) {
        destination = icon->flyQueue->back();
        icon->flyQueue = nullptr;
    }
    // Reached with no queue, an empty one or a null last entry: the current target is then the
    // destination.
    if (!destination) destination = icon->target;
    if (!destination) return;
    icon->onPlanet = destination;
    // The coordinates are copied one by one. Sharing the position object instead would move the
    // planet whenever the ship moved.
    icon->position->x = destination->position->x;
    icon->position->y = destination->position->y;
    icon->target = nullptr;
}

// As many pods as the device's strength, from the ship to the dead planet it is docked at;
// a mining run marks them so. One chance test for the whole run tells whether they find
// nothing.
void sendPods(const BridgeItem& device, const EntityPtr& ship, bool mining) {
    const auto docked = std::dynamic_pointer_cast<DockedScene>(ship ? ship->getScene() : nullptr);
    if (!docked || !docked->definition) return;
    const auto& planet = *docked->definition;
    // The 0.1 goes on before the conversion, so a strength held as 2.9999999 through rounding
    // still gives 3 pods.
    const int pods = core::toInt32(device.attribute + 0.1);
    const bool findNothing = core::PlainRandom::next() < (device.attribute + 1) / device.attributeHigh;
    for (int i = 0; i < pods; ++i) {
        auto pod = objects::PlanetPod::create();
        if (mining) pod->mining = true;
        // Pod 0 leaves at once, pod 1 after 50 ticks and pod 2 after 100; only pod 0 is marked
        // first.
        pod->delay = POD_DELAY * i;
        pod->first = i == 0;
        pod->position->x = ship->position->x;
        pod->position->y = ship->position->y;
        // Starts are scattered up to 100 across and 10 down or up around the ship, and landing
        // points up to 200 each way around the planet's pod point, so a volley does not travel as
        // one stack.
        pod->startX = qor::tools::Random::randInt(-100, 100) + ship->position->x;
        pod->startY = qor::tools::Random::randInt(-10, 10) + ship->position->y;
        pod->forceNone = findNothing;
        pod->destX = qor::tools::Random::randInt(-200, 200) + planet.podX;
        pod->destY = qor::tools::Random::randInt(-200, 200) + planet.podY;
    }
}

void mine(BridgeItem& device, const EntityPtr& ship) { sendPods(device, ship, true); }

void search(BridgeItem& device, const EntityPtr& ship) { sendPods(device, ship, false); }

}  // namespace

void BridgeDeviceScenes::install() {
    ItemActions::setSceneQuestions({.isBattle = &isBattle, .isGalaxyMap = &isGalaxyMap, .isDeadDock = &isDeadDock, .onRoute = &onRoute});
    ItemActions::setDeviceActs(item::BridgeItemWarp::staticClass(), {.start = &warp});
    ItemActions::setDeviceActs(item::BridgeItemMining::staticClass(), {.start = &mine});
    ItemActions::setDeviceActs(item::BridgeItemSearchPlanet::staticClass(), {.start = &search});
}

}  // namespace scenes
