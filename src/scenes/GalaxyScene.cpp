#include "scenes/GalaxyScene.h"

#include "galaxy/PlayerShipIcon.h"

namespace scenes {

std::shared_ptr<GalaxyScene> GalaxyScene::create() {
    auto scene = std::make_shared<GalaxyScene>();
    scene->construct();
    return scene;
}

CORE_FIELDS(GalaxyScene, playerIcon, worldNumber, solarSystem, defaultPlanetNumber)

}  // namespace scenes
