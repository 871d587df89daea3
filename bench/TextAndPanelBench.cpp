// Cost of laying out printed text in the default bitmap font (1,000 different lines; the
// time per line too), and of one tick of a panel of 300 buttons built with the interface
// builder (each button steps its plugin: layer gate, hover test, highlight).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "qor/InputManager.h"
#include "qor/Machine.h"
#include "qor/flash/display/Image.h"
#include "qor/font/BitmapFont.h"
#include "qor/font/PrintedBitmapFont.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityGUIHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/tools/Mouse.h"

namespace {

// A headless engine with the game's fonts loaded and a scene being set up.
struct Engine : bench::HeadlessGame {
    Engine()
        : HeadlessGame({.fonts = bench::Names{"rexlia,8,0,-40,3", "Pixelation,1,0,0,-25"},
                        .sheets = bench::Names{},
                        .worldMayBuild = false}) {
        scene = qor::game::Scene::create();
        qor::Machine::currentlyUpdatingScene = scene;
        qor::Machine::currentScene = scene;
        qor::InputManager::mouse->setScene(scene);
    }
    std::shared_ptr<qor::game::Scene> scene;
};

void BM_LayOutPrintedLines(benchmark::State& state) {
    Engine engine;
    std::vector<std::string> lines;
    for (int i = 0; i < 1000; ++i)
        lines.push_back("Cargo hold " + std::to_string(i) + ": 42 units of refined ore, bought for $" +
                        std::to_string(1000 + i * 37));
    auto printed = qor::font::BitmapFont::fonts.at("rexlia")->createString("", 16, -1);
    for (auto _ : state) {
        for (const auto& line : lines) printed->create(line, 16, -1);
        benchmark::DoNotOptimize(printed->overrideWidth);
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["per_line"] = benchmark::Counter(static_cast<double>(lines.size()),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_LayOutPrintedLines)->Unit(benchmark::kMillisecond);

void BM_TickPanelOf300Buttons(benchmark::State& state) {
    Engine engine;
    auto panel = qor::game::Entity::create();
    panel->setLayerByName("gui2");
    auto gui = panel->getGUIHelper();
    auto image = qor::flash::display::Image::create(60, 20);
    qor::game::EntityGUIHelper::Items rows;
    for (int r = 0; r < 30; ++r) {
        qor::game::EntityGUIHelper::Items row;
        for (int c = 0; c < 10; ++c) row.push_back(gui->button(image, std::string("B").append(std::to_string(r * 10 + c))));
        rows.push_back(gui->horiz(row, 4));
    }
    gui->attachLayout(gui->vert(rows, 2), 480, 300);
    gui->fadeIn();
    for (int i = 0; i < 10; ++i) engine.scene->update();  // past the layer gate's first ticks
    qor::InputManager::mouse->handleMouseMove(480, 300);
    for (auto _ : state) {
        qor::InputManager::mouse->cycle();
        engine.scene->update();
    }
    state.counters["entities"] = static_cast<double>(engine.scene->entities->allEntities->size());
}
BENCHMARK(BM_TickPanelOf300Buttons)->Unit(benchmark::kMicrosecond);

}  // namespace
