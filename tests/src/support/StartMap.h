#pragma once
// The start system's map on the game's own data/, as a new captain first sees it, in a
// headless window of the test's size and a save folder of its own: the fixture of the
// tests that fly, land and use devices as a player does.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "platform/Files.h"
#include "qor/Machine.h"
#include "qor/font/BitmapFont.h"
#include "scenes/GalaxyScene.h"
#include "support/HeadlessPlatform.h"

namespace support {

class StartMap : public ::testing::Test {
protected:
    StartMap(const std::string& name, int width, int height)
        : platform{width, height},
          saves(std::filesystem::temp_directory_path() / ("vellumar-" + name + "-" + std::to_string(::getpid()))) {}

    HeadlessPlatform platform;
    std::filesystem::path saves;
    std::shared_ptr<base::WorldData> world;
    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<scenes::GalaxyScene> map;

    // The picture sheets known before the world is made, as the loader lists them.
    virtual void loadSheets() = 0;
    // The map as the test wants it before it is pushed.
    virtual void prepare(scenes::GalaxyScene&) {}

    // The map is pushed and left `settle` ticks to build itself and its display.
    void openMap(int settle) {
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        platform::Files::setSaveDir(saves.string());
        loadSheets();
        const std::vector<std::string> fonts = {"rexlia,8,0,-40,3", "Pixelation,1,0,0,-25"};
        qor::font::BitmapFont::init(&fonts);
        base::WorldData::loadDone = true;
        world = base::WorldData::getSingleton();
        machine = qor::Machine::create(960, 600);
        machine->activate();
        core::PlainRandom::seed(5);
        map = scenes::GalaxyScene::create();
        map->worldNumber = 1;
        map->solarSystem = true;
        prepare(*map);
        machine->pushScene(map);
        for (int i = 0; i < settle; ++i) step();
    }
    void TearDown() override {
        qor::Machine::reset();
        platform::Files::reset();
        std::filesystem::remove_all(saves);
    }
    // One tick as the machine's timer runs it.
    void step() {
        machine->internalCycle();
        if (const auto cycle = machine->cycle) cycle();
    }
};

}  // namespace support
