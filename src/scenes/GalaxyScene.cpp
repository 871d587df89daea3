#include "scenes/GalaxyScene.h"

#include "base/QuestLogic.h"
#include "core/StaticReset.h"
#include "definitions/character/PlayerDefinition.h"
#include "galaxy/PathfindGalaxy.h"
#include "galaxy/PhenomenonManager.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"

namespace scenes {

double GalaxyScene::fadeSpeed = 0.02;
double GalaxyScene::slowFadeSpeed = 0.005;

std::shared_ptr<GalaxyScene> GalaxyScene::create() {
    auto scene = std::make_shared<GalaxyScene>();
    scene->construct();
    return scene;
}

void GalaxyScene::reset() {
    fadeSpeed = 0.02;
    slowFadeSpeed = 0.005;
}
CORE_RESET(GalaxyScene::reset);

CORE_FIELDS(GalaxyScene, playerIcon, worldNumber, solarSystem, defaultPlanetNumber, playerDefinition,
            forcePlanetsVisible, allPlanetsRevealed)

}  // namespace scenes
