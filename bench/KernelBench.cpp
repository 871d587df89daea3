// The kernel's hot paths: one tick of a busy scene, one frame of its sprites through the
// batched renderer, and image lookups by name.
//   BM_SceneTick: one scene update with 5,000 entities (each with a plugin-free step).
//   BM_RenderFrame: pre-render and render of 5,000 sprites from 4 sheets in sheet order;
//     argument 0 measures the engine side alone (no platform root: the batches are built
//     but not handed over), 1 includes the platform's raster into the headless frame.
//   BM_ImageLookup: 100,000 lookups of frame names through Resources.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "platform/BitmapData.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "qor/Engine.h"
#include "qor/Machine.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/Sprite.h"
#include "qor/game/Entity.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/resource/SpriteSheetCollection.h"

namespace {

constexpr int kEntities = 5000;
constexpr int kSheets = 4;
constexpr int kFramesPerSheet = 50;

std::string frameName(int sheet, int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "s%df%d.png", sheet, frame);
    return name;
}

// Four 512 by 512 sheets of 50 frames each, in a collection made without files.
void makeSheets() {
    auto collection = qor::resource::SpriteSheetCollection::createWith({});
    for (int s = 0; s < kSheets; ++s) {
        core::Dynamic frames = core::Dynamic::newMap();
        for (int f = 0; f < kFramesPerSheet; ++f) {
            core::Dynamic rect = core::Dynamic::newMap();
            rect.set("x", (f % 10) * 48);
            rect.set("y", (f / 10) * 48);
            rect.set("w", 48);
            rect.set("h", 48);
            core::Dynamic size = core::Dynamic::newMap();
            size.set("w", 48);
            size.set("h", 48);
            core::Dynamic entry = core::Dynamic::newMap();
            entry.set("frame", rect);
            entry.set("sourceSize", size);
            frames.set(frameName(s, f), entry);
        }
        auto sheet = qor::resource::SpriteSheet::create();
        sheet->name = "bench" + std::to_string(s);
        sheet->loadFrom(frames);
        sheet->native = platform::BitmapData::create(512, 512, true, 0xFF406080u + static_cast<unsigned>(s));
        sheet->nativeWidth = sheet->nativeHeight = 512;
        sheet->loaded = true;
        collection->sheets.push_back(sheet);
        for (const auto& name : sheet->images) collection->images[name] = sheet;
    }
}

struct World {
    std::shared_ptr<qor::game::Scene> scene;
    World() {
        core::setTraceHook(core::noTrace);
        core::PlainRandom::seed(1);
        platform::Lib::reset();
        platform::Lib::setHeadless(true);
        platform::Lib::create(nullptr, 960, 600, 60, 0, 0, "bench");
        scene = qor::game::Scene::create();
        qor::Machine::currentlyUpdatingScene = scene;
        makeSheets();
        // In sheet order: all the entities of one sheet, then the next.
        for (int i = 0; i < kEntities; ++i) {
            auto e = qor::game::Entity::create();
            const int sheet = i * kSheets / kEntities;
            e->setImage(qor::resource::Resources::getImage(frameName(sheet, i % kFramesPerSheet)));
            e->position->setValues((i * 37) % 940 + 10, (i * 53) % 580 + 10);
            e->dRotation = (i % 7) * 0.5;
            e->alpha = 0.9;
        }
        scene->update();  // past the first tick, so every entity is drawn
    }
    ~World() {
        qor::Engine::reset();
        platform::Lib::reset();
        core::resetTraceHook();
    }
};

void BM_SceneTick(benchmark::State& state) {
    World world;
    for (auto _ : state) world.scene->update();
    state.counters["entities"] = kEntities;
}
BENCHMARK(BM_SceneTick)->Unit(benchmark::kMillisecond);

void BM_RenderFrame(benchmark::State& state) {
    World world;
    const bool raster = state.range(0) != 0;
    auto root = platform::Lib::current();
    platform::Graphics& g = root->graphics();
    if (!raster) platform::Lib::reset();  // no root: batches are built, not drawn
    for (auto _ : state) {
        if (raster) g.clear();
        world.scene->preRender();
        qor::flash::display::Sprite::reset();
        world.scene->view->render();
        qor::flash::display::Sprite::finaliseRender();
    }
    if (raster) state.counters["drawCalls"] = g.drawCalls();
    state.counters["sprites"] = kEntities;
}
BENCHMARK(BM_RenderFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ImageLookup(benchmark::State& state) {
    World world;
    std::vector<std::string> names;
    for (int i = 0; i < 100000; ++i) names.push_back(frameName(i % kSheets, (i * 7) % kFramesPerSheet));
    for (auto _ : state) {
        int found = 0;
        for (const auto& name : names) found += qor::resource::Resources::getImage(name) != nullptr;
        benchmark::DoNotOptimize(found);
    }
    state.counters["lookups"] = 100000;
}
BENCHMARK(BM_ImageLookup)->Unit(benchmark::kMillisecond);

}  // namespace
