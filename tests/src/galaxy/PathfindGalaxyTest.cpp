// Routes of fewest hops over the planets' neighbour lists.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "galaxy/PathfindGalaxy.h"
#include "src/galaxy/MapFixture.h"

using galaxy::PathfindGalaxy;

namespace {

// Builds the graph once per test and leaves the finder ready. The order of the joins matters: s
// lists a before b, and that decides which of two equally short routes is expected.
class Routes : public map_test::MapFixture {
protected:
    // A diamond with a tail: s joins a and b, both join c, c joins d; e stands alone.
    Planet s = planet(0, 0), a = planet(100, -100), b = planet(100, 100), c = planet(200, 0), d = planet(300, 0),
           e = planet(900, 900);
    std::shared_ptr<PathfindGalaxy> finder = PathfindGalaxy::create();

    void SetUp() override {
        join(s, a);
        join(s, b);
        join(a, c);
        join(b, c);
        join(c, d);
        // Comes after the planets and lanes are in place, because the finder knows just the
        // planets it was set up with.
        finder->setup(*scene);
    }
    std::vector<Planet> route(const Planet& from, const Planet& to, bool skipHidden = false, bool checkTravel = false) {
        const auto r = finder->pathfind(from, to, skipHidden, checkTravel);
        // No route becomes an empty list, which is handy for comparing. Tests about unreachable
        // planets call pathfind directly to see the null itself. A found route is copied out.
        return r ? *r : std::vector<Planet>{};
    }
};

}  // namespace

TEST_F(Routes, FewestHopsTheFirstFoundOfEqualLength) {
    // The start is left out of a route and the destination is included, so one hop gives a list of
    // one.
    EXPECT_EQ(route(s, a), (std::vector<Planet>{a})) << "one lane away";
    EXPECT_EQ(route(s, d), (std::vector<Planet>{a, c, d})) << "through the neighbour listed first";
    EXPECT_EQ(route(d, s), (std::vector<Planet>{c, a, s}));
    EXPECT_TRUE(finder->pathfind(s, e) == nullptr) << "unreachable";
}

TEST_F(Routes, FromAPlanetToItselfGoesOutAndBack) {
    // The start does not count as already reached, so the shortest answer is the two hops to its
    // first neighbour and back.
    EXPECT_EQ(route(s, s), (std::vector<Planet>{a, s}));
}

TEST_F(Routes, IgnoreBrokenAndDangerLanes) {
    // Both lanes out of s are spoiled, so there is no better way round, and the route through a is
    // still returned.
    for (const auto& l : s->connections) {
        l->broken = true;
        l->isDangerous = true;
    }
    EXPECT_EQ(route(s, c), (std::vector<Planet>{a, c}));
}

TEST_F(Routes, CheckingTravelNeverPassesThroughAnUnreachablePlanet) {
    navigation(1);
    // The extra planet is made just for its dock record. Planet a keeps its own place and lanes.
    a->definition = planet(0, 0, 5)->definition;  // a now needs Navigation 5
    // Asked after the skill and the record are set, since the answer depends on both: 1 is short
    // of the required 5.
    a->canTravel(true);
    EXPECT_EQ(route(s, d, false, true), (std::vector<Planet>{b, c, d})) << "around it";
    EXPECT_EQ(route(s, a, false, true), (std::vector<Planet>{a})) << "but it may end a route";
    EXPECT_TRUE(finder->pathfind(a, d, false, true) == nullptr) << "nor start one";
    EXPECT_EQ(route(a, d), (std::vector<Planet>{c, d})) << "unchecked, it is like any other";
}

TEST_F(Routes, SkippingHiddenWalksOnlyShownLanes) {
    b->setAlpha(1);
    // Nearly transparent already counts as hidden, so the route has to leave a out although s
    // lists it first.
    a->setAlpha(0.04);
    // Must follow the alpha changes, because the lists of shown neighbours are worked out from
    // them.
    for (const auto& p : {s, a, b, c, d}) p->updateConnectedPlanets();
    EXPECT_EQ(route(s, d, true), (std::vector<Planet>{b, c, d}));
}

TEST_F(Routes, APlanetMadeAfterSetUpIsNeverReached) {
    const auto late = planet(400, 0);
    // The lane puts the new planet in d's neighbour list, so the walk does meet it. It is refused
    // because it was not there at setup.
    join(d, late);
    EXPECT_TRUE(finder->pathfind(s, late) == nullptr);
    const auto r = finder->pathfind(s, d);
    ASSERT_TRUE(r);
    // Emptying the returned list must not touch what the finder keeps: asking again still gives
    // the three planets a, c and d.
    r->clear();
    EXPECT_EQ(route(s, d).size(), 3u) << "a route handed out is the receiver's";
}

namespace {

using Planet = std::shared_ptr<galaxy::PlanetIcon>;

// The plain depth-first walk that lowers hop counts and keeps the first of equal routes: the
// finder must settle on the same route for every planet.
void depthFirst(const Planet& current, int hops, const std::vector<Planet>& soFar, bool checkTravel,
                std::map<int, int>& distances, std::map<int, std::vector<Planet>>& paths) {
    // The test is on the planet being left, not the one being entered. An unreachable planet can
    // therefore end a route, but nothing continues from it, and a route cannot start there.
    if (checkTravel && !current->canTravel()) return;
    for (const auto& p : current->allSurroundingPlanets) {
        const auto known = distances.find(p->id);
        // Planets outside the map have no entry and are skipped. An equal hop count is refused
        // too, which keeps the first route found.
        if (known == distances.end() || known->second <= hops) continue;
        auto route = soFar;
        route.push_back(p);
        // Lowered before going deeper. As each visit must beat the recorded count, the walk ends
        // even on graphs with loops.
        known->second = hops;
        paths[p->id] = route;
        depthFirst(p, hops + 1, route, checkTravel, distances, paths);
    }
}

}  // namespace

TEST_F(Routes, SettleOnTheRoutesOfADepthFirstWalk) {
    navigation(1);
    // A fixed seed and a generator of its own keep the run independent of the game's random
    // numbers.
    std::uint32_t seed = 7;
    const auto draw = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(n));
    };
    for (int graph = 0; graph < 20; ++graph) {
        std::vector<Planet> map;
        // About one planet in four needs Navigation 5, which a player with skill 1 does not have.
        for (int i = 0; i < 12; ++i) map.push_back(planet(i, graph, draw(4) == 0 ? 5 : 0));
        // The two ends are drawn independently, so a lane may join a planet to itself or repeat an
        // earlier pair. The finder has to cope with both.
        for (int i = 0; i < 20; ++i) join(map[static_cast<std::size_t>(draw(12))], map[static_cast<std::size_t>(draw(12))]);
        for (const auto& p : map) p->canTravel(true);
        auto local = PathfindGalaxy::create();
        // Given directly instead of through setup, which would work from the scene, where the
        // planets of earlier graphs still stand.
        local->planets = map;
        for (const bool check : {false, true}) {
            std::map<int, int> distances;
            std::map<int, std::vector<Planet>> expected;
            // The walk takes a planet up just when it has an entry here, and the first route to it
            // must come in below this value.
            for (const auto& p : map) distances[p->id] = PathfindGalaxy::UNREACHED;
            depthFirst(map[0], 1, {}, check, distances, expected);
            for (const auto& p : map) {
                const auto r = local->pathfind(map[0], p, false, check);
                // Planets without a route are missing from the expected map, and the finder must
                // answer null for exactly those.
                const auto want = expected.find(p->id);
                ASSERT_EQ(r != nullptr, want != expected.end()) << graph;
                if (r) {
                    EXPECT_EQ(*r, want->second) << "graph " << graph << ", checked " << check;
                }
            }
        }
    }
}
