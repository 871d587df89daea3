// The cost of building the world at start-up from the game's own galaxy.dat and trade.dat
// (the overview, eight solar systems and all 8000 dock location slots), and of a market
// drawing its offer, prices and stock when the player lands.

#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/WorldDefinition.h"

namespace {

// A running world with its factions and player but no geography yet.
struct DataWorld : bench::GameData {
    DataWorld() {
        world = std::make_shared<base::WorldData>();
        world->player = std::make_shared<definitions::character::PlayerDefinition>();
        for (int i = 0; i < base::WorldData::FACTION_RECORDS; ++i) {
            world->factions.push_back(std::make_shared<definitions::factions::FactionDefinition>());
            world->factions.back()->number = i;
        }
        base::WorldData::_singleton = world;
    }
    std::shared_ptr<base::WorldData> world;
};

void BM_BuildTheWorld(benchmark::State& state) {
    DataWorld w;
    for (auto _ : state) benchmark::DoNotOptimize(definitions::world::WorldDefinition::create());
}
BENCHMARK(BM_BuildTheWorld)->Unit(benchmark::kMillisecond);

// Every placed dock's market drawn anew, as after a long time away.
void BM_DrawEveryMarket(benchmark::State& state) {
    DataWorld w;
    auto galaxy = definitions::world::GalaxyDefinition::create();
    std::int64_t markets = 0;
    for (auto _ : state) {
        w.world->ticks += definitions::world::DockLocationDefinition::MARKET_MAX_AGE;
        for (const auto& dock : galaxy->dockLocations) {
            if (!dock) continue;
            benchmark::DoNotOptimize(dock->getCommoditySellingList(nullptr));
            benchmark::DoNotOptimize(dock->getCommodityPrices(nullptr));
            benchmark::DoNotOptimize(dock->getCommodityAvailable());
            ++markets;
        }
    }
    state.SetItemsProcessed(markets);
}
BENCHMARK(BM_DrawEveryMarket)->Unit(benchmark::kMillisecond);

}  // namespace
