/*
 * Answers each question about a map by casting the scene it is handed to GalaxyScene and reading
 * that scene's fields. The class adds no fields to its base and casts anew on each call, so the
 * one object that install hands over can serve whichever map is passed in. A scene of another
 * class is not an error: the answer is then false, 0, null or, for the two lists, whatever the
 * base class returns.
 */
#include "scenes/GalaxySceneView.h"

#include "gui/PlayerUserInterface.h"
#include "scenes/GalaxyScene.h"

namespace scenes {

namespace {
// Casting a pointer rather than a reference gives null for another kind of scene instead of
// throwing, so each caller tests the result before using it.
const GalaxyScene* galaxySceneOf(const qor::game::Scene& scene) { return dynamic_cast<const GalaxyScene*>(&scene); }
}  // namespace

void GalaxySceneView::install() { galaxy::IconMapView::install(std::make_unique<GalaxySceneView>()); }

bool GalaxySceneView::isMap(const Scene& scene) const { return galaxySceneOf(scene) != nullptr; }

bool GalaxySceneView::showsSolarSystem(const Scene& map) const {
    const auto* galaxy = galaxySceneOf(map);
    return galaxy && galaxy->solarSystem;
}

int GalaxySceneView::systemNumber(const Scene& map) const {
    const auto* galaxy = galaxySceneOf(map);
    return galaxy ? galaxy->worldNumber : 0;
}

// The result is a reference, so the fallback has to be an object that outlives the call; an empty
// list built here would dangle. The base class supplies it, here and in planetDecals.
const GalaxySceneView::Planets& GalaxySceneView::planets(const Scene& map) const {
    const auto* galaxy = galaxySceneOf(map);
    return galaxy ? galaxy->allPlanets : IconMapView::planets(map);
}

const GalaxySceneView::Entities& GalaxySceneView::planetDecals(const Scene& map) const {
    const auto* galaxy = galaxySceneOf(map);
    return galaxy ? galaxy->planetDecals : IconMapView::planetDecals(map);
}

std::shared_ptr<galaxy::PlayerShipIcon> GalaxySceneView::playerIcon(const Scene& map) const {
    const auto* galaxy = galaxySceneOf(map);
    return galaxy ? galaxy->playerIcon : nullptr;
}

std::shared_ptr<galaxy::PathfindGalaxy> GalaxySceneView::pathfinding(const Scene& map) const {
    const auto* galaxy = galaxySceneOf(map);
    return galaxy ? galaxy->pathfinding : nullptr;
}

std::shared_ptr<definitions::world::SpaceMapDefinition> GalaxySceneView::definition(const Scene& map) const {
    const auto* galaxy = galaxySceneOf(map);
    return galaxy ? galaxy->definition : nullptr;
}

std::shared_ptr<definitions::world::SalePricing> GalaxySceneView::pricing(const Scene& map) const {
    const auto* galaxy = galaxySceneOf(map);
    return galaxy ? galaxy->pricing : nullptr;
}

bool GalaxySceneView::planetsForcedVisible(const Scene& map) const {
    const auto* galaxy = galaxySceneOf(map);
    return galaxy && galaxy->forcePlanetsVisible;
}

bool GalaxySceneView::allPlanetsRevealed(const Scene& map) const {
    const auto* galaxy = galaxySceneOf(map);
    return galaxy && galaxy->allPlanetsRevealed;
}

// Casts for itself because galaxySceneOf gives a pointer to const, and this question is put to the
// scene through a non-const one. activeBridgeItem does the same.
bool GalaxySceneView::inAct3(Scene& map) const {
    auto* galaxy = dynamic_cast<GalaxyScene*>(&map);
    return galaxy && galaxy->inAct3();
}

bool GalaxySceneView::pointerOnDisplay(const Scene& map) const {
    const auto* galaxy = galaxySceneOf(map);
    // The interface pointer may be unset, so it is tested before it is asked about the mouse;
    // without an interface the answer is false.
    return galaxy && galaxy->playerUserInterface && galaxy->playerUserInterface->isMouseOver();
}

std::shared_ptr<definitions::item::ItemDefinition> GalaxySceneView::activeBridgeItem(Scene& map,
                                                                                     ItemKindTest isKind) const {
    auto* galaxy = dynamic_cast<GalaxyScene*>(&map);
    return galaxy ? galaxy->getActiveBridgeItem(isKind) : nullptr;
}

double GalaxySceneView::fadeSpeed() const { return GalaxyScene::fadeSpeed; }
double GalaxySceneView::slowFadeSpeed() const { return GalaxyScene::slowFadeSpeed; }

}  // namespace scenes
