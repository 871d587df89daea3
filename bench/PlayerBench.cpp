// The cost of the player's per-tick step on the galaxy map, on the game's own world: wanted
// levels decaying in every system, a destination being unlocked, mining runs under way,
// plague records to age, and hostile docks to forget. The tick is 10 ms; this step should
// stay far below it.

#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "qor/Machine.h"
#include "scenes/GalaxyScene.h"

namespace {

void BM_PlayerUpdateOnTheMap(benchmark::State& state) {
    bench::GameData data;
    auto world = std::make_shared<base::WorldData>();
    base::WorldData::_singleton = world;
    world->definition = definitions::world::WorldDefinition::create();
    auto player = definitions::character::PlayerDefinition::create();
    world->player = player;
    auto map = scenes::GalaxyScene::create();
    map->worldNumber = 1;
    map->solarSystem = true;
    map->ticks = 100;
    qor::Machine::currentlyUpdatingScene = map;

    player->wantedLevels = {30000, 20000, 10000, 5000};
    for (int system = 0; system < 4; ++system)
        for (int planet = 0; planet < 60; planet += 3) player->startMining(system, planet);
    for (int i = 0; i < 20; ++i) {
        auto dock = std::make_shared<definitions::world::DockLocationDefinition>();
        dock->number = i;
        player->addAggressivePlanet(dock);
        player->addPlagueRecord(dock, "food", true, false);
    }
    player->startUnlockingDestination("0/40/1000000000/1");
    for (auto _ : state) {
        player->update();
        ++world->ticks;
    }
    qor::Machine::currentlyUpdatingScene = nullptr;
    base::WorldData::_singleton = nullptr;
}
BENCHMARK(BM_PlayerUpdateOnTheMap)->Unit(benchmark::kMicrosecond);

}  // namespace
