// The cost of a random fleet: generateShipsForLevel(100), on the game's own item and ship
// files, makes the main ship and up to three escorts or lesser ships, each a copy of a hull
// with its default gear and with bays and guns drawn for its level. Encounters on the galaxy
// map ask for one at a time; it should stay within 1 % of the 10 ms tick (100 us).

#include <benchmark/benchmark.h>

#include <memory>

#include "HeadlessGame.h"
#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/ship/ShipDefinition.h"

namespace {

void BM_GenerateShipsForLevel100(benchmark::State& state) {
    bench::GameData data;
    base::WorldData::_singleton = std::make_shared<base::WorldData>();
    definitions::item::ItemDefinition::load();
    definitions::ship::ShipDefinition::load();
    core::PlainRandom::seed(1);  // the same fleets however many draws the loading took
    for (auto _ : state) benchmark::DoNotOptimize(definitions::ship::ShipDefinition::generateShipsForLevel(100));
}
BENCHMARK(BM_GenerateShipsForLevel100)->Unit(benchmark::kMicrosecond);

}  // namespace
