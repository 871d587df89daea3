// The port on the game's own data, with the market open and holding twenty rows: one tick of
// the docked scene (backdrop, display, market rows with their limits) and one frame's work
// before the raster (the pre-render of every sprite and the batching of the triangles).

#include <benchmark/benchmark.h>

#include <string>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "panels/CommodityMarket.h"
#include "platform/Files.h"
#include "platform/Lib.h"
#include "qor/Engine.h"
#include "qor/Machine.h"
#include "qor/flash/display/Sprite.h"
#include "qor/flash/display/View.h"
#include "qor/font/BitmapFont.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "scenes/DockedScene.h"

namespace {

constexpr int MARKET_ROWS = 20;

// A port of the real galaxy, landed and settled, with a market of twenty rows open.
class MarketPort {
public:
    MarketPort() {
        core::setTraceHook(core::noTrace);
        platform::Lib::reset();
        platform::Lib::setHeadless(true);
        platform::Lib::create(nullptr, 960, 600, 60, 0, 0, "bench");
        platform::Files::setDataDir(VELLUMAR_SOURCE_DIR "/data");
        core::PlainRandom::seed(1);
        qor::font::BitmapFont::init();
        qor::resource::SpriteSheetCollection::create();
        base::WorldData::loadDone = true;
        const auto world = base::WorldData::getSingleton();
        machine = qor::Machine::create(960, 600);
        port = scenes::DockedScene::create();
        port->definition = world->definition->galaxies[0]->dockLocations[3];
        port->worldNumber = port->definition->number;
        machine->pushScene(port);
        for (int i = 0; i < 400; ++i) tick();  // landed, the camera at rest
        qor::Machine::currentlyUpdatingScene = port;
        market = panels::CommodityMarket::create();
        const auto offer = market->sellingList;
        while (!offer.empty() && static_cast<int>(market->sellingList.size()) < MARKET_ROWS)
            market->sellingList.push_back(offer[market->sellingList.size() % offer.size()]);
        market->constructShop();
        for (int i = 0; i < 10; ++i) tick();
    }
    ~MarketPort() {
        market = nullptr;
        port = nullptr;
        machine = nullptr;
        qor::Engine::reset();
        platform::Files::reset();
        platform::Lib::reset();
        core::resetTraceHook();
    }
    MarketPort(const MarketPort&) = delete;
    MarketPort& operator=(const MarketPort&) = delete;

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

    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<scenes::DockedScene> port;
    std::shared_ptr<panels::CommodityMarket> market;
};

void BM_DockedTickWithMarket(benchmark::State& state) {
    MarketPort world;
    for (auto _ : state) world.tick();
    state.counters["rows"] = static_cast<double>(world.market->shopItems.size());
}
BENCHMARK(BM_DockedTickWithMarket)->Unit(benchmark::kMicrosecond);

void BM_DockedFrameWithMarket(benchmark::State& state) {
    MarketPort world;
    for (auto _ : state) world.frame();
}
BENCHMARK(BM_DockedFrameWithMarket)->Unit(benchmark::kMicrosecond);

}  // namespace
