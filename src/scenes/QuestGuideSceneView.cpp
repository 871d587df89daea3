/*
 * Answers questions about a galaxy map by casting the scene passed in to GalaxyScene on each call,
 * so nothing is remembered between calls. A scene of another kind is a normal case and gives
 * false, 0 or null.
 */
#include "scenes/QuestGuideSceneView.h"

#include "definitions/world/DockLocationDefinition.h"
#include "galaxy/PlanetIcon.h"
#include "scenes/GalaxyScene.h"

namespace scenes {

void QuestGuideSceneView::install() { base::QuestGuideMapView::install(std::make_unique<QuestGuideSceneView>()); }

bool QuestGuideSceneView::isMap(const qor::game::Scene* scene) const {
    return dynamic_cast<const GalaxyScene*>(scene) != nullptr;
}

bool QuestGuideSceneView::showsSolarSystem(const qor::game::Scene& map) const {
    const auto* galaxy = dynamic_cast<const GalaxyScene*>(&map);
    return galaxy && galaxy->solarSystem;
}

int QuestGuideSceneView::systemShown(const qor::game::Scene& map) const {
    const auto* galaxy = dynamic_cast<const GalaxyScene*>(&map);
    return galaxy ? galaxy->worldNumber : 0;
}

// Searches the map's planets in list order and returns the first whose definition carries the
// dock's number. Planets without a definition are passed over, and null means either no map or no
// match.
std::shared_ptr<qor::game::Entity> QuestGuideSceneView::planetOfDock(const qor::game::Scene& map, int dock) const {
    const auto* galaxy = dynamic_cast<const GalaxyScene*>(&map);
    if (!galaxy) return nullptr;
    for (const auto& planet : galaxy->allPlanets)
        if (planet->definition && planet->definition->number == dock) return planet;
    return nullptr;
}

}  // namespace scenes
