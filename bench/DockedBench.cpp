// The port on the game's own data, with the market open and holding twenty rows: one tick of
// the docked scene (backdrop, display, market rows with their limits) and one frame's work
// before the raster (the pre-render of every sprite and the batching of the triangles).

#include <benchmark/benchmark.h>

#include "LandedPort.h"
#include "panels/CommodityMarket.h"

namespace {

constexpr int MARKET_ROWS = 20;

// The start planet's port with a market of twenty rows open.
class MarketPort : public bench::LandedPort {
public:
    MarketPort() {
        market = panels::CommodityMarket::create();
        const auto offer = market->sellingList;
        while (!offer.empty() && static_cast<int>(market->sellingList.size()) < MARKET_ROWS)
            market->sellingList.push_back(offer[market->sellingList.size() % offer.size()]);
        market->constructShop();
        for (int i = 0; i < 10; ++i) tick();
    }
    ~MarketPort() { market = nullptr; }
    MarketPort(const MarketPort&) = delete;
    MarketPort& operator=(const MarketPort&) = delete;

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
    world.readyFrames();
    for (auto _ : state) world.frame();
}
BENCHMARK(BM_DockedFrameWithMarket)->Unit(benchmark::kMicrosecond);

}  // namespace
