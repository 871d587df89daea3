// The game's own galaxy.dat: on every map each placed lane binds to a pair of planets, and
// the route finder joins every location of a solar system to every other (the systems not
// yet charted have no locations).

#include <gtest/gtest.h>

#include "core/Trace.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/LocationDefinition.h"
#include "definitions/world/SolarSystemDefinition.h"
#include "definitions/world/TradeLaneDefinition.h"
#include "galaxy/PathfindGalaxy.h"
#include "platform/Files.h"
#include "src/galaxy/MapFixture.h"

using namespace definitions::world;

namespace {

class RealLanes : public map_test::MapFixture {
protected:
    std::shared_ptr<GalaxyDefinition> galaxy;
    void SetUp() override {
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        core::TraceCapture quiet;
        galaxy = GalaxyDefinition::create();
    }
    void TearDown() override {
        MapFixture::TearDown();
        platform::Files::reset();
    }
    // The map's planet icons and lanes, bound as the map's set-up binds them.
    std::pair<std::vector<Planet>, std::vector<Lane>> build(const SpaceMapDefinition& map, bool solarSystem) {
        map_test::SceneRelease::releaseScene(scene);
        scene = makeScene(solarSystem);
        std::vector<Planet> planets;
        for (const auto& location : map.allLocations) {
            const auto p = planet(location->x, location->y);
            p->number = location->number;
            if (solarSystem && static_cast<std::size_t>(location->number) < galaxy->dockLocations.size())
                p->definition = galaxy->dockLocations[static_cast<std::size_t>(location->number)];
            planets.push_back(p);
        }
        std::vector<Lane> lanes;
        for (const auto& placed : map.tradeLanes) lanes.push_back(lane(placed->x, placed->y, placed->invisible));
        Lane::element_type::bindLanes(lanes, planets);
        return {planets, lanes};
    }
};

}  // namespace

TEST_F(RealLanes, EveryLaneBindsAndRoutesJoinEveryLocation) {
    std::vector<const SpaceMapDefinition*> maps{galaxy.get()};
    for (const auto& system : galaxy->solarSystems) maps.push_back(system.get());
    for (std::size_t m = 0; m < maps.size(); ++m) {
        const auto [planets, lanes] = build(*maps[m], m > 0);
        if (planets.empty()) continue;
        for (std::size_t i = 0; i < lanes.size(); ++i)
            EXPECT_FALSE(lanes[i]->_removed) << "map " << m << ": lane " << i << " at " << lanes[i]->position->x << ","
                                             << lanes[i]->position->y << " binds to no pair";
        if (m == 0) continue;  // the overview's systems are joined by gates, not lanes
        auto finder = galaxy::PathfindGalaxy::create();
        finder->setup(*scene);
        finder->pathfind(planets.front(), planets.front());  // one walk finds the routes to all
        for (const auto& p : planets)
            EXPECT_TRUE(finder->paths.count(p->id)) << "system " << m << ": no route to location " << p->number;
    }
}
