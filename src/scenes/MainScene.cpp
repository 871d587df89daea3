/*
 * Sets the window size to the game's own before the base scene is constructed, so that the size is
 * already in place during that step.
 */
#include "scenes/MainScene.h"

#include "qor/Config.h"
#include "qor/editor/LevelSet.h"
#include "qor/game/Entity.h"

namespace scenes {

std::shared_ptr<MainScene> MainScene::create() {
    auto scene = std::make_shared<MainScene>();
    scene->construct();
    return scene;
}

void MainScene::construct() {
    qor::Config::windowHeight = qor::Config::gameWindowHeight;
    qor::Config::windowWidth = qor::Config::gameWindowWidth;
    Scene::construct();
    endLevelTicks = 0;
}

CORE_REGISTER(MainScene) {}

}  // namespace scenes
