// The galaxy map and the saved profiles on the game's own data. A tick of the first solar
// system's map (its planets, lanes and ships, the spawning and the player's record), also at
// its busiest with 80 ships, fights, explosions, roaming hazards and a full load of lane
// fields, and crowded with thousands of ships, must leave the 10 ms tick to everything else;
// twenty captains' profiles must be encoded and compressed within one tick, as a save on
// landing does, and read back within another, as the menu does; the write through a
// temporary file is reported beside them.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Hazards.h"
#include "HeadlessGame.h"
#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "base/SavedData.h"
#include "platform/Files.h"
#include "qor/Machine.h"
#include "galaxy/LaneAsteroidPhenomenon.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PhenomenonManager.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/ShipBattle.h"
#include "galaxy/ShipExplosion.h"
#include "galaxy/TradeLane.h"
#include "qor/game/EntityManager.h"
#include "qor/json/JSON.h"
#include "qor/tools/Point.h"
#include "scenes/GalaxyScene.h"

namespace {

// The ticks a map's benchmark measures after its warm-up.
constexpr benchmark::IterationCount MEASURED_TICKS = 300;

// The real world, built once per benchmark; everything goes back to its start afterwards.
struct RealWorld : bench::GameData {
    RealWorld() : GameData(true), world(base::WorldData::getSingleton()) {}
    ~RealWorld() { world = nullptr; }
    std::shared_ptr<base::WorldData> world;
};

// The first system's map on the machine, run past the fades and the spawning's warm-up.
class RunningMap {
public:
    RunningMap() : machine(qor::Machine::create(960, 600)), map(scenes::GalaxyScene::create()) {
        map->worldNumber = 1;
        map->solarSystem = true;
        machine->pushScene(map);
        for (int i = 0; i < 300; ++i) tick();
    }
    void tick() {
        machine->internalCycle();
        if (const auto step = machine->cycle) step();
    }
    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<scenes::GalaxyScene> map;
};

void BM_GalaxySystemTick(benchmark::State& state) {
    RealWorld real;
    RunningMap running;
    for (auto _ : state) running.tick();
}
BENCHMARK(BM_GalaxySystemTick)->Unit(benchmark::kMicrosecond);

// A roaming hazard of each kind that stays on the map, and the most lane fields the map ever
// holds, spread over its dangerous lanes (over every lane when it has none) and kept however
// far the view is.
void addHazards(scenes::GalaxyScene& map) {
    const auto& manager = map.phenomenaManager;
    for (const char* type : {"blackhole", "ionStorm", "mineralStorm"}) manager->spawnPhenomenon(bench::hazard(type));
    auto lanes = manager->danger_lanes;
    if (lanes.empty())
        for (const auto& e : *map.entities->every<galaxy::TradeLane>())
            lanes.push_back(std::static_pointer_cast<galaxy::TradeLane>(e));
    const auto field = bench::hazard("laneAsteroid");
    for (std::size_t i = 0; manager->fixed_phenomena.size() < galaxy::PhenomenonManager::MAX_LANE_FIELDS; ++i)
        manager->fixed_phenomena.push_back(galaxy::LaneAsteroidPhenomenon::create(manager, field, lanes[i % lanes.size()]));
    manager->kill_age = -1000000;
}

// The same map at its busiest: 80 ships of every faction at its planets, 6 of them pairs in
// fights on the map, 4 explosions smoking, three roaming hazards and 100 lane fields, none of
// which ends while measured.
void BM_GalaxySystemTickBusy(benchmark::State& state) {
    RealWorld real;
    RunningMap running;
    const auto& map = running.map;
    qor::Machine::currentlyUpdatingScene = map;
    std::vector<std::shared_ptr<galaxy::NpcShipIcon>> ships;
    for (int i = 0; i < 80; ++i) {
        auto ship = galaxy::NpcShipIcon::create();
        ship->setFaction(i % 9);
        ship->onPlanet = map->allPlanets[static_cast<std::size_t>(i) % map->allPlanets.size()];
        ships.push_back(ship);
    }
    for (int i = 0; i < 6; ++i) galaxy::ShipBattle::create(ships[2 * i], ships[2 * i + 1])->expiry = 1 << 30;
    for (int i = 0; i < 4; ++i) {
        const auto& at = *ships[20 + i]->onPlanet->position;
        auto images = std::make_shared<std::vector<std::string>>(1, "galaxyplayer-5.png");
        auto places = std::make_shared<std::vector<std::shared_ptr<qor::tools::Point>>>(1, qor::tools::Point::create(at.x, at.y));
        galaxy::ShipExplosion::create(images, places, nullptr)->expiry = 1 << 30;
    }
    addHazards(*map);
    qor::Machine::currentlyUpdatingScene = nullptr;
    for (int i = 0; i < 100; ++i) running.tick();
    for (auto _ : state) running.tick();
    state.counters["ships"] = static_cast<double>(map->entities->every<galaxy::NpcShipIcon>()->size());
    state.counters["hazards"] = static_cast<double>(map->phenomenaManager->temp_phenomena.size());
    state.counters["fields"] = static_cast<double>(map->phenomenaManager->fixed_phenomena.size());
}
BENCHMARK(BM_GalaxySystemTickBusy)->Unit(benchmark::kMicrosecond);

// The same map crowded with N ships of every faction, set out from its planets: they fly the
// lanes, pass each other, start fights and meet the player's ship. A point of the curve of
// the map's tick against its ships: each ship's look for an enemy at fighting distance and
// the player's look for a ship in contact grow with the ships, not with their square.
// The counters give what the last measured tick carried: its ships, its fights under way
// (more ships meet more often) and all its entities. The map changes from tick to tick (its
// fights start and end), so every run measures the same ticks: a count of its own would
// average another stretch of the map's life from run to run.
void BM_GalaxyTickWithShips(benchmark::State& state) {
    RealWorld real;
    RunningMap running;
    const auto& map = running.map;
    const int ships = static_cast<int>(state.range(0));
    qor::Machine::currentlyUpdatingScene = map;
    for (int i = 0; i < ships; ++i) {
        auto ship = galaxy::NpcShipIcon::create();
        ship->setFaction(i % 9);
        ship->onPlanet = map->allPlanets[static_cast<std::size_t>(i) % map->allPlanets.size()];
    }
    qor::Machine::currentlyUpdatingScene = nullptr;
    for (int i = 0; i < 100; ++i) running.tick();
    for (auto _ : state) running.tick();
    state.counters["ships"] = static_cast<double>(map->entities->every<galaxy::NpcShipIcon>()->size());
    state.counters["fights"] = static_cast<double>(map->entities->every<galaxy::ShipBattle>()->size());
    state.counters["entities"] = static_cast<double>(map->entities->allEntities->size());
}
BENCHMARK(BM_GalaxyTickWithShips)
    ->Arg(325)
    ->Arg(650)
    ->Arg(1300)
    ->Arg(2600)
    ->Iterations(MEASURED_TICKS)
    ->Unit(benchmark::kMicrosecond);

std::shared_ptr<base::SavedData> twentyCaptains() {
    base::SavedData::available = true;
    auto data = std::make_shared<base::SavedData>();
    for (int i = 0; i < 20; ++i) {
        auto profile = definitions::character::PlayerDefinition::create();
        profile->name = "Captain " + std::to_string(i);
        data->profiles.push_back(profile);
    }
    return data;
}

void BM_EncodeTwentyProfiles(benchmark::State& state) {
    RealWorld real;
    const auto data = twentyCaptains();
    std::size_t bytes = 0;
    for (auto _ : state) bytes = base::SavedData::encode(data).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeTwentyProfiles)->Unit(benchmark::kMillisecond);

// Read back as the menu reads "save.dat": decoded, inflated and made whole again.
void BM_DecodeTwentyProfiles(benchmark::State& state) {
    RealWorld real;
    const std::string text = base::SavedData::encode(twentyCaptains());
    std::size_t profiles = 0;
    for (auto _ : state) {
        const auto data = qor::json::JSON::decode(text).as<base::SavedData>();
        data->fix();
        profiles = data->profiles.size();
    }
    state.counters["profiles"] = static_cast<double>(profiles);
}
BENCHMARK(BM_DecodeTwentyProfiles)->Unit(benchmark::kMillisecond);

void BM_WriteTwentyProfiles(benchmark::State& state) {
    RealWorld real;
    const auto folder = std::filesystem::temp_directory_path() / "vellumar-bench-save";
    platform::Files::setSaveDir(folder.string());
    const std::string text = base::SavedData::encode(twentyCaptains());
    for (auto _ : state) benchmark::DoNotOptimize(platform::Files::writeText(base::SavedData::FILE_NAME, text));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteTwentyProfiles)->Unit(benchmark::kMillisecond);

}  // namespace
