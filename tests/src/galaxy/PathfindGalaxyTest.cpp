// Routes of fewest hops over the planets' neighbour lists.

#include <gtest/gtest.h>

#include "galaxy/PathfindGalaxy.h"
#include "src/galaxy/MapFixture.h"

using galaxy::PathfindGalaxy;

namespace {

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
        finder->setup(*scene);
    }
    std::vector<Planet> route(const Planet& from, const Planet& to, bool skipHidden = false, bool checkTravel = false) {
        const auto r = finder->pathfind(from, to, skipHidden, checkTravel);
        return r ? *r : std::vector<Planet>{};
    }
};

}  // namespace

TEST_F(Routes, FewestHopsTheFirstFoundOfEqualLength) {
    EXPECT_EQ(route(s, a), (std::vector<Planet>{a})) << "one lane away";
    EXPECT_EQ(route(s, d), (std::vector<Planet>{a, c, d})) << "through the neighbour listed first";
    EXPECT_EQ(route(d, s), (std::vector<Planet>{c, a, s}));
    EXPECT_TRUE(finder->pathfind(s, e) == nullptr) << "unreachable";
}

TEST_F(Routes, FromAPlanetToItselfGoesOutAndBack) {
    EXPECT_EQ(route(s, s), (std::vector<Planet>{a, s}));
}

TEST_F(Routes, IgnoreBrokenAndDangerLanes) {
    for (const auto& l : s->connections) {
        l->broken = true;
        l->isDangerous = true;
    }
    EXPECT_EQ(route(s, c), (std::vector<Planet>{a, c}));
}

TEST_F(Routes, CheckingTravelNeverPassesThroughAnUnreachablePlanet) {
    navigation(1);
    a->definition = planet(0, 0, 5)->definition;  // a now needs Navigation 5
    a->canTravel(true);
    EXPECT_EQ(route(s, d, false, true), (std::vector<Planet>{b, c, d})) << "around it";
    EXPECT_EQ(route(s, a, false, true), (std::vector<Planet>{a})) << "but it may end a route";
    EXPECT_TRUE(finder->pathfind(a, d, false, true) == nullptr) << "nor start one";
    EXPECT_EQ(route(a, d), (std::vector<Planet>{c, d})) << "unchecked, it is like any other";
}

TEST_F(Routes, SkippingHiddenWalksOnlyShownLanes) {
    b->setAlpha(1);
    a->setAlpha(0.04);
    for (const auto& p : {s, a, b, c, d}) p->updateConnectedPlanets();
    EXPECT_EQ(route(s, d, true), (std::vector<Planet>{b, c, d}));
}

TEST_F(Routes, APlanetMadeAfterSetUpIsNeverReached) {
    const auto late = planet(400, 0);
    join(d, late);
    EXPECT_TRUE(finder->pathfind(s, late) == nullptr);
    const auto r = finder->pathfind(s, d);
    ASSERT_TRUE(r);
    r->clear();
    EXPECT_EQ(route(s, d).size(), 3u) << "a route handed out is the receiver's";
}
