#pragma once
// A headless game scene for the scene objects and effects: the display's world with the
// sheets of the effects, the map's smoke and the interface, and a camera to move.

#include <memory>

#include "src/gui/GuiWorld.h"
#include "qor/flash/display/View.h"
#include "scenes/GameScene.h"

namespace objects_test {

class ObjectsWorld : public gui_test::GuiWorld {
protected:
    void SetUp() override {
        GuiWorld::SetUp();
        qor::resource::SpriteSheetCollection::createWith({"interface", "icons", "particles", "galaxy"});
        enter(scenes::GameScene::create());
    }
    void moveCamera(double x, double y) {
        scene->view->camera->x = x;
        scene->view->camera->y = y;
    }
    static std::string layerOf(const qor::game::Entity& e) {
        const auto l = e.layer.lock();
        return l ? l->name : std::string();
    }
};

}  // namespace objects_test
