#include "scenes/GameScene.h"

namespace scenes {

std::shared_ptr<GameScene> GameScene::create() {
    auto scene = std::make_shared<GameScene>();
    scene->construct();
    return scene;
}

CORE_REGISTER(GameScene) {}

}  // namespace scenes
