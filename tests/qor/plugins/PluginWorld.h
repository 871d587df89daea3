#pragma once
// A scene on the headless engine with the pointer on it, for the behaviour plugins: the
// test moves, presses and releases the mouse between ticks as the platform would.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Files.h"
#include "qor/InputManager.h"
#include "qor/audio/Channel.h"
#include "qor/audio/GameSound.h"
#include "qor/flash/display/Image.h"
#include "qor/kernel/KernelWorld.h"
#include "qor/tools/Mouse.h"

namespace plugintest {

class PluginWorld : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Files::setDataDir(VELLUMAR_SOURCE_DIR "/data");
        scene = world.scene;
        qor::Machine::currentScene = scene;
        mouse().setScene(scene);
    }

    static qor::tools::Mouse& mouse() { return *qor::InputManager::mouse; }
    // An entity showing a w by h picture, centred on (x, y).
    std::shared_ptr<qor::game::Entity> box(double x, double y, int w = 40, int h = 20) {
        auto e = world.entity();
        e->setImage(qor::flash::display::Image::create(w, h));
        e->position->x = x;
        e->position->y = y;
        return e;
    }
    void moveTo(int x, int y) { mouse().handleMouseMove(x, y); }
    void press(int x, int y) {
        moveTo(x, y);
        mouse().handleMouseDown();
        mouse().handleMouseClick(x, y);
    }
    void release() { mouse().handleMouseUp(); }
    // Engine ticks as the machine runs them (the mouse's step, then the scene's update),
    // each followed by a frame's pre-render, which places the drawn sprites that the
    // pointer tests measure.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            mouse().cycle();
            scene->update();
            scene->preRender();
        }
    }
    // Past the first ticks of a scene, in which no interface layer takes input.
    void settle() { tick(6); }
    // How many channels of that sound are playing.
    static int playing(const std::string& name) {
        const auto& all = qor::audio::Channel::allChannels;
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& c) { return c->gs && c->gs->fileName == name; }));
    }

    kernel_test::KernelWorld world;
    std::shared_ptr<qor::game::Scene> scene;
};

}  // namespace plugintest
