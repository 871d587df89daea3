#pragma once
// A headless scene for the interface tests: entities made by the test join it, ticks run its
// entities as the machine does, and clicks land on an entity's centre in the next tick. The
// running player is a new one; pictures are whatever the test gives (none by default).

#include <memory>

#include "base/WorldData.h"
#include "qor/InputManager.h"
#include "qor/Machine.h"
#include "qor/flash/display/Image.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/tools/Mouse.h"
#include "src/support/RunningWorld.h"
#include "support/HeadlessPlatform.h"

namespace support {

// The running world as the game has it once its data is loaded.
inline std::shared_ptr<base::WorldData> loadedWorld() {
    base::WorldData::loadDone = true;
    return runningWorld();
}

class PromptWorld {
public:
    explicit PromptWorld(std::shared_ptr<qor::game::Scene> s = qor::game::Scene::create())
        : platform_(960, 600), world(loadedWorld()), scene(std::move(s)) {
        qor::Machine::currentlyUpdatingScene = scene;
        qor::InputManager::mouse->setScene(scene);
    }
    // The scene's entities are let go as the machine lets go of a popped scene's.
    ~PromptWorld() {
        if (scene->entities) {
            const auto entities = *scene->entities->allEntities;  // a copy: removal changes the list
            for (const auto& e : entities) {
                e->remove(false);
                e->_removeRegardless();
                e->vars->clear();
            }
        }
        qor::Machine::currentlyUpdatingScene = nullptr;
        scene = nullptr;
    }
    PromptWorld(const PromptWorld&) = delete;
    PromptWorld& operator=(const PromptWorld&) = delete;

    void tick(int n = 1) {
        for (int k = 0; k < n; ++k) scene->update();
    }
    // A click on the entity's centre, seen by the next tick. The entity gets a picture of that
    // size to be hit on, tested by its rectangle.
    void click(qor::game::Entity& e, int width = 400, int height = 50) {
        if (!e.getImage() || e.getWidth() == 0) e.setImage(qor::flash::display::Image::create(width, height));
        e.pickByPixel = false;
        e.preRender();
        const int x = static_cast<int>(e.getGlobalX());
        const int y = static_cast<int>(e.getGlobalY());
        qor::InputManager::mouse->x = x;
        qor::InputManager::mouse->y = y;
        qor::InputManager::mouse->handleMouseClick(x, y);
    }

private:
    HeadlessPlatform platform_;

public:
    std::shared_ptr<base::WorldData> world;
    std::shared_ptr<qor::game::Scene> scene;
};

}  // namespace support
