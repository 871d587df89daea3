// The kernel's hot paths in a busy scene of 10,000 entities (sprites from 4 sheets, in
// sheet order, each turning), each figure also given per entity:
//   BM_KernelUpdate: one tick of the scene (every entity's plugin-free step).
//   BM_KernelPreRender: the pre-render of every entity's sprite before a frame.
//   BM_KernelBatch: the render traversal that turns the sprites into textured-triangle
//     batches, without a platform root, so the batches are built but drawn by no one.
//   BM_KernelSoftwareRaster: pre-render, batch and the platform's raster into the headless
//     frame. Headless, SDL draws on the CPU (its software renderer), so this measures the
//     screenshot path, not a windowed frame, which the GPU draws.
//   BM_ImageLookup: 100,000 lookups of frame names through Resources.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "platform/BitmapData.h"
#include "platform/GraphicsCall.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "qor/Machine.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/Sprite.h"
#include "qor/game/Entity.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/resource/SpriteSheetCollection.h"

namespace {

constexpr int kEntities = 10000;
constexpr int kSheets = 4;
constexpr int kFramesPerSheet = 50;
constexpr int kFrameSize = 48;  // sheet pixels; sheets are drawn at half size in the game

std::string frameName(int sheet, int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "s%df%d.png", sheet, frame);
    return name;
}

core::Dynamic rectangle(int x, int y, int w, int h) {
    core::Dynamic r = core::Dynamic::newMap();
    r.set("x", x);
    r.set("y", y);
    r.set("w", w);
    r.set("h", h);
    return r;
}

// One frame entry as the sheet packer writes it for an untrimmed frame: its place on the
// sheet, its full size, and the trimmed rectangle within it (here all of it).
core::Dynamic frameEntry(int frame) {
    core::Dynamic entry = core::Dynamic::newMap();
    entry.set("frame", rectangle((frame % 10) * kFrameSize, (frame / 10) * kFrameSize, kFrameSize, kFrameSize));
    entry.set("spriteSourceSize", rectangle(0, 0, kFrameSize, kFrameSize));
    entry.set("sourceSize", rectangle(0, 0, kFrameSize, kFrameSize));
    return entry;
}

// Four 512 by 512 sheets of 50 frames each, in a collection made without files.
void makeSheets() {
    auto collection = qor::resource::SpriteSheetCollection::createWith({});
    for (int s = 0; s < kSheets; ++s) {
        core::Dynamic frames = core::Dynamic::newMap();
        for (int f = 0; f < kFramesPerSheet; ++f) frames.set(frameName(s, f), frameEntry(f));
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

// The sheets are made here, so the window loads neither fonts nor sheets.
struct World : bench::HeadlessGame {
    std::shared_ptr<qor::game::Scene> scene;
    World() : HeadlessGame({.fonts = bench::Names{}, .sheets = bench::Names{}, .worldMayBuild = false}) {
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
    void batch() {
        qor::flash::display::Sprite::reset();
        scene->view->render();
        qor::flash::display::Sprite::finaliseRender();
    }
    // The area of the triangles one frame hands to the raster, in frame pixels: what the
    // raster has to fill (before clipping to the frame).
    double drawnArea() {
        platform::Graphics& g = platform::Lib::current()->graphics();
        double area = 0;
        g.setRecorder([&area](const platform::GraphicsCall& call) {
            if (call.kind != platform::GraphicsCall::Kind::DrawTriangles) return;
            const auto& v = call.vertices;
            for (std::size_t t = 0; t + 2 < call.indices.size(); t += 3) {
                const int a = 2 * call.indices[t], b = 2 * call.indices[t + 1], c = 2 * call.indices[t + 2];
                area += std::fabs((v[b] - v[a]) * (v[c + 1] - v[a + 1]) - (v[c] - v[a]) * (v[b + 1] - v[a + 1])) / 2;
            }
        });
        g.clear();
        scene->preRender();
        batch();
        g.setRecorder({});
        return area;
    }
};

// The time of one iteration divided among the entities.
void perEntity(benchmark::State& state) {
    state.counters["entities"] = kEntities;
    state.counters["per_entity"] = benchmark::Counter(
        kEntities, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_KernelUpdate(benchmark::State& state) {
    World world;
    for (auto _ : state) world.scene->update();
    perEntity(state);
}
BENCHMARK(BM_KernelUpdate)->Unit(benchmark::kMillisecond);

void BM_KernelPreRender(benchmark::State& state) {
    World world;
    for (auto _ : state) world.scene->preRender();
    perEntity(state);
}
BENCHMARK(BM_KernelPreRender)->Unit(benchmark::kMillisecond);

void BM_KernelBatch(benchmark::State& state) {
    World world;
    world.scene->preRender();
    platform::Lib::reset();  // no root: batches are built, not drawn
    for (auto _ : state) world.batch();
    perEntity(state);
}
BENCHMARK(BM_KernelBatch)->Unit(benchmark::kMillisecond);

void BM_KernelSoftwareRaster(benchmark::State& state) {
    World world;
    const double pixels = world.drawnArea();
    platform::Graphics& g = platform::Lib::current()->graphics();
    for (auto _ : state) {
        g.clear();
        world.scene->preRender();
        world.batch();
    }
    state.counters["drawCalls"] = g.drawCalls();
    state.counters["triangles"] = g.triangles();
    state.counters["pixels"] = pixels;
    perEntity(state);
}
BENCHMARK(BM_KernelSoftwareRaster)->Unit(benchmark::kMillisecond);

void BM_ImageLookup(benchmark::State& state) {
    World world;
    constexpr int kLookups = 100000;
    std::vector<std::string> names;
    for (int i = 0; i < kLookups; ++i) names.push_back(frameName(i % kSheets, (i * 7) % kFramesPerSheet));
    for (auto _ : state) {
        int found = 0;
        for (const auto& name : names) found += qor::resource::Resources::getImage(name) != nullptr;
        benchmark::DoNotOptimize(found);
    }
    state.counters["lookups"] = kLookups;
    state.counters["per_lookup"] = benchmark::Counter(
        kLookups, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ImageLookup)->Unit(benchmark::kMillisecond);

}  // namespace
