// The galaxy map's lanes and hazards: one route asked of the route finder over the game's
// busiest system, and one tick of the hazards of a system map with roaming phenomena and
// 100 asteroid fields on its dangerous lanes.

#include <benchmark/benchmark.h>

#include "BareSystemMap.h"
#include "Hazards.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/LocationDefinition.h"
#include "definitions/world/PhenomenaDefinition.h"
#include "definitions/world/SolarSystemDefinition.h"
#include "definitions/world/TradeLaneDefinition.h"
#include "galaxy/BlackholePhenomenon.h"
#include "galaxy/IonStormPhenomenon.h"
#include "galaxy/LaneAsteroidPhenomenon.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PathfindGalaxy.h"
#include "galaxy/PhenomenonManager.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "qor/Machine.h"
#include "qor/game/EntityManager.h"
#include "scenes/GalaxyScene.h"

namespace {

using Planet = std::shared_ptr<galaxy::PlanetIcon>;
using Lane = std::shared_ptr<galaxy::TradeLane>;

// A system map being built, its icons and lanes placed and bound as the map's set-up does.
struct Map : bench::BareSystemMap {
    Map() { scene->allPlanetsRevealed = true; }
    ~Map() {
        planets.clear();
        lanes.clear();
    }
    Planet planet(double x, double y) {
        auto p = galaxy::PlanetIcon::create();
        p->position->x = x;
        p->position->y = y;
        planets.push_back(p);
        return p;
    }
    Lane lane(double x, double y, bool dangerous) {
        auto l = galaxy::TradeLane::create();
        l->position->x = x;
        l->position->y = y;
        l->isDangerous = dangerous;
        lanes.push_back(l);
        return l;
    }
    void bind() { galaxy::TradeLane::bindLanes(lanes, planets); }

    std::vector<Planet> planets;
    std::vector<Lane> lanes;
};

// From the first location of Tarrow (the largest charted system) to its farthest by hops.
void BM_PathfindAcrossASystem(benchmark::State& state) {
    Map map;
    const auto galaxyDef = definitions::world::GalaxyDefinition::create();
    const auto& system = *galaxyDef->solarSystems.front();
    for (const auto& location : system.allLocations) map.planet(location->x, location->y);
    for (const auto& placed : system.tradeLanes) map.lane(placed->x, placed->y, placed->invisible);
    map.bind();
    auto finder = galaxy::PathfindGalaxy::create();
    finder->setup(*map.scene);
    finder->pathfind(map.planets.front(), map.planets.front());
    Planet farthest = map.planets.front();
    std::size_t hops = 0;
    for (const auto& [id, route] : finder->paths)
        if (route->size() > hops) {
            hops = route->size();
            farthest = route->back();
        }
    for (auto _ : state) benchmark::DoNotOptimize(finder->pathfind(map.planets.front(), farthest));
    state.counters["hops"] = static_cast<double>(hops);
}
BENCHMARK(BM_PathfindAcrossASystem)->Unit(benchmark::kMicrosecond);

// A map of 40 planets in a ring of lanes, every other one dangerous, with the player, 12
// other ships, three roaming hazards and 100 lane fields; one tick of the manager and of
// every hazard.
void BM_HazardTickOfASystemMap(benchmark::State& state) {
    Map map;
    constexpr int PLANETS = 40;
    for (int i = 0; i < PLANETS; ++i) map.planet(200.0 * (i % 10), 250.0 * (i / 10));
    for (int i = 0; i < PLANETS; ++i)
        if (i % 10 != 9) map.lane(200.0 * (i % 10) + 100, 250.0 * (i / 10), i % 2 == 0);
    map.bind();
    map.scene->playerIcon = galaxy::PlayerShipIcon::create();
    map.scene->playerIcon->onPlanet = map.planets.front();
    for (int i = 0; i < 12; ++i) {
        auto ship = galaxy::NpcShipIcon::create();
        ship->position->x = 150.0 * i;
        ship->position->y = 300;
    }
    auto spaceMap = std::make_shared<definitions::world::SolarSystemDefinition>();
    spaceMap->phenomenaSettings = std::make_shared<definitions::world::PhenomenaDefinition>();
    auto& kinds = spaceMap->phenomenaSettings->phenomena_definitions;
    kinds["blackhole"] = bench::hazard("blackhole", 1);
    kinds["ionStorm"] = bench::hazard("ionStorm", 1);
    kinds["laneAsteroid"] = bench::hazard("laneAsteroid");
    auto manager = galaxy::PhenomenonManager::create(map.scene, spaceMap);
    manager->spawnPhenomenon(kinds["blackhole"]);
    manager->spawnPhenomenon(kinds["ionStorm"]);
    manager->spawnPhenomenon(kinds["ionStorm"]);
    for (int i = 0; manager->fixed_phenomena.size() < 100; ++i) {
        const auto& lane = manager->danger_lanes[static_cast<std::size_t>(i) % manager->danger_lanes.size()];
        manager->fixed_phenomena.push_back(galaxy::LaneAsteroidPhenomenon::create(manager, kinds["laneAsteroid"], lane));
    }
    // Fields stay: the view takes in the whole map.
    manager->kill_age = -1000000;
    for (auto _ : state) {
        map.scene->ticks += 1;
        manager->update();
        for (const auto& p : manager->temp_phenomena) p->update();
        for (const auto& p : manager->fixed_phenomena) p->update();
    }
    state.counters["fields"] = static_cast<double>(manager->fixed_phenomena.size());
}
BENCHMARK(BM_HazardTickOfASystemMap)->Unit(benchmark::kMicrosecond);

}  // namespace
