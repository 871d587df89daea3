#pragma once
// The start planet's port on the game's own data, headless, landed and settled: the set-up
// the port benchmarks share. A benchmark opens its panel over it, then times `tick` (one
// tick of the docked scene) or `frame` (one frame's work before the raster: the pre-render
// of every sprite and the batching of the triangles).

#include <memory>

#include "HeadlessGame.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "qor/Machine.h"
#include "qor/flash/display/Sprite.h"
#include "qor/flash/display/View.h"
#include "scenes/DockedScene.h"

namespace bench {

class LandedPort : public HeadlessGame {
public:
    static constexpr int START_DOCK = 3;
    static constexpr int LANDING_TICKS = 400;  // landed, the camera at rest

    LandedPort() {
        world = base::WorldData::getSingleton();
        machine = qor::Machine::create(960, 600);
        port = scenes::DockedScene::create();
        port->definition = world->definition->galaxies[0]->dockLocations[START_DOCK];
        port->worldNumber = port->definition->number;
        machine->pushScene(port);
        for (int i = 0; i < LANDING_TICKS; ++i) tick();
        qor::Machine::currentlyUpdatingScene = port;
    }
    ~LandedPort() {
        port = nullptr;
        machine = nullptr;
        world = nullptr;
    }
    LandedPort(const LandedPort&) = delete;
    LandedPort& operator=(const LandedPort&) = delete;

    void tick() {
        machine->internalCycle();
        if (const auto step = machine->cycle) step();
    }
    void frame() {
        port->preRender();
        qor::flash::display::Sprite::reset();
        port->view->render();
        qor::flash::display::Sprite::finaliseRender();
    }
    // Frames are timed as a window's are: the batches are built, not drawn (the raster is the
    // GPU's), and the first frames, which read the pictures they show, are left out.
    void readyFrames() {
        platform::Lib::reset();
        for (int i = 0; i < 3; ++i) frame();
    }

    std::shared_ptr<base::WorldData> world;
    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<scenes::DockedScene> port;
};

}  // namespace bench
