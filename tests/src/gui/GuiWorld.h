#pragma once
// A headless game scene for the display and its widgets: the real data folder's fonts and
// interface sheets, a running player, and the pointer and keys driven between ticks as the
// platform would drive them.

#include <gtest/gtest.h>

#include <memory>

#include "base/WorldData.h"
#include "platform/Files.h"
#include "qor/InputManager.h"
#include "qor/Machine.h"
#include "qor/font/BitmapFont.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "src/support/RunningWorld.h"
#include "support/HeadlessPlatform.h"

namespace gui_test {

class GuiWorld : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        qor::font::BitmapFont::init();
        qor::resource::SpriteSheetCollection::createWith({"interface", "icons", "portraits", "portrait-frame", "portrait0003"});
        base::WorldData::loadDone = true;
        world = support::runningWorld();
    }
    void TearDown() override {
        qor::Machine::currentScene = nullptr;
        qor::Machine::currentlyUpdatingScene = nullptr;
        scene = nullptr;
    }

    // Makes the scene current, for entities made next and for the pointer.
    template <class S>
    std::shared_ptr<S> enter(std::shared_ptr<S> s) {
        scene = s;
        qor::Machine::currentScene = s;
        qor::Machine::currentlyUpdatingScene = s;
        mouse().setScene(s);
        return s;
    }

    static qor::tools::Mouse& mouse() { return *qor::InputManager::mouse; }
    static qor::Key& keys() { return *qor::InputManager::keyboard; }
    static void moveTo(int x, int y) { mouse().handleMouseMove(x, y); }
    static void press(int x, int y) {
        moveTo(x, y);
        mouse().handleMouseDown();
        mouse().handleMouseClick(x, y);
    }
    static void release() { mouse().handleMouseUp(); }
    // Engine ticks as the machine runs them: the input's step, the scene's update, a frame.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            mouse().cycle();
            keys().cycle();
            scene->update();
            scene->preRender();
        }
    }
    // Past the first ticks of a scene, in which no interface layer takes input.
    void settle() { tick(6); }
    static std::string textOf(const qor::game::Entity& e) {
        return e.vars->exists("oldText") ? e.vars->get("oldText").toString() : std::string();
    }
    static double heightOf(const char* image) { return qor::resource::Resources::getImage(image)->getHeight(); }
    static double widthOf(const char* image) { return qor::resource::Resources::getImage(image)->getWidth(); }
    template <class T>
    std::size_t count() const {
        std::size_t n = 0;
        for (const auto& e : *scene->entities->every<T>())
            if (!e->_removed) ++n;
        return n;
    }

    support::HeadlessPlatform platform{960, 600};
    std::shared_ptr<base::WorldData> world;
    std::shared_ptr<qor::game::Scene> scene;
};

}  // namespace gui_test
