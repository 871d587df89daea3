/*
 * Puts one picture on the "Base" layer when the scene is set up, then checks on each tick whether
 * Escape was hit and, if so, pops the scene.
 */
#include "scenes/MenuScene.h"

#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/game/Entity.h"
#include "qor/resource/Resources.h"

namespace scenes {

std::shared_ptr<MenuScene> MenuScene::create() {
    auto scene = std::make_shared<MenuScene>();
    scene->construct();
    return scene;
}

void MenuScene::initialise() {
    auto picture = qor::game::Entity::create();
    picture->setImage(qor::resource::Resources::getImage("menu0001.png"));
    picture->setHandleX(-1);
    picture->setHandleY(-1);
    picture->setLayerByName("Base");
}

void MenuScene::_update() {
    if (qor::InputManager::keyboard->isHit(qor::Key::ESCAPE)) popScene();
}

CORE_REGISTER(MenuScene) {}

}  // namespace scenes
