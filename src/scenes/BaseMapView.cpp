/*
 * Answers the base map view's questions about a scene by casting it to GalaxyScene; a scene of
 * another class gets false, 0 or null. install() hands an instance to the base class.
 */
#include "scenes/BaseMapView.h"

#include "definitions/world/DockLocationDefinition.h"
#include "galaxy/PlanetIcon.h"
#include "scenes/GalaxyScene.h"

namespace scenes {

void BaseMapView::install() { base::MapView::install(std::make_unique<BaseMapView>()); }

bool BaseMapView::isMap(const qor::game::Scene* scene) const {
    return dynamic_cast<const GalaxyScene*>(scene) != nullptr;
}

bool BaseMapView::showsSolarSystem(const qor::game::Scene& map) const {
    const auto* galaxy = dynamic_cast<const GalaxyScene*>(&map);
    return galaxy && galaxy->solarSystem;
}

int BaseMapView::systemShown(const qor::game::Scene& map) const {
    const auto* galaxy = dynamic_cast<const GalaxyScene*>(&map);
    return galaxy ? galaxy->worldNumber : 0;
}

std::shared_ptr<qor::game::Entity> BaseMapView::planetOfDock(const qor::game::Scene& map, int dock) const {
    const auto* galaxy = dynamic_cast<const GalaxyScene*>(&map);
    if (!galaxy) return nullptr;
    // Planets without a definition are skipped, and the first one whose number equals dock wins;
    // with no match the caller gets null and must check for it.
    for (const auto& planet : galaxy->allPlanets)
        if (planet->definition && planet->definition->number == dock) return planet;
    return nullptr;
}

}  // namespace scenes
