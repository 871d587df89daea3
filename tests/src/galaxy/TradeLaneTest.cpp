// Trade lanes: binding to the nearest pair of planets they lie between, their looks and
// fading, blockades on broken lanes, and the traffic of safe lanes.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/PlainRandom.h"
#include "galaxy/NpcShipBlockade.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/TradeLaneShip.h"
#include "src/galaxy/MapFixture.h"

using galaxy::TradeLane;

namespace {

// Puts lanes and planets at chosen coordinates and checks how lanes find their ends and what they
// do once bound. The binding tests call bindLanes themselves; the others start from join, which
// gives a lane with both ends set. Visibility can be asked at any moment, while position,
// blockades, traffic and the marks on the planets change during ticks, so those tests set the
// state first and tick before they look. Scripted random numbers settle the draws of createShip.
class TradeLanes : public map_test::MapFixture {
protected:
    // A planet at that distance from the origin, at that angle in degrees.
    Planet polar(double distance, double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        return planet(distance * std::cos(a), distance * std::sin(a));
    }
    std::size_t traffic() { return scene->entities->every<galaxy::TradeLaneShip>()->size(); }
};

}  // namespace

TEST_F(TradeLanes, BindsToPlanetsOnOppositeSidesWithinReach) {
    struct Case {
        const char* what;
        double distanceB, angleB;
        bool binds;
    };
    // The first planet stays at distance 100 and angle 0 while the second varies. Both limits are
    // exclusive: the angle must be more than 160 degrees and the distance less than 400.
    const Case cases[] = {
        {"exactly 160 degrees apart is not opposite", 100, 160, false},
        {"160.5 degrees apart is", 100, 160.5, true},
        {"a planet 400 from the centre is out of reach", 400, 180, false},
        {"one 399.9 away is within it", 399.9, 180, true},
    };
    for (const auto& c : cases) {
        auto l = lane(0, 0);
        const auto a = polar(100, 0);
        const auto b = polar(c.distanceB, c.angleB);
        TradeLane::bindLanes({l}, {a, b});
        // Either end may hold the second planet, so the check does not depend on the order in
        // which bindLanes assigns them.
        EXPECT_EQ(l->planetB == b || l->planetA == b, c.binds) << c.what;
        EXPECT_EQ(l->_removed, !c.binds) << c.what << ": a lane without ends is removed";
        EXPECT_EQ(a->allSurroundingPlanets.size(), c.binds ? 1u : 0u) << c.what;
    }
}

TEST_F(TradeLanes, TakesTheNearestPairItLiesBetween) {
    // Three planets in a line: the lane binds to the closest pair around it, not the outer two.
    auto l = lane(0, 0);
    // The outer pair also has the lane between it, but its distances add up to 300 + 200 = 500
    // against 100 + 200 = 300 for the inner one. The two left planets are on the same side and
    // make no pair.
    const auto far = planet(-300, 0), near = planet(-100, 0), right = planet(200, 0);
    TradeLane::bindLanes({l}, {far, near, right});
    EXPECT_EQ(l->planetA, near);
    EXPECT_EQ(l->planetB, right);
    EXPECT_DOUBLE_EQ(l->laneDist, 300);
    EXPECT_TRUE(far->connections.empty());

    // Of two pairs at the same distance, the first one found stays.
    auto tie = lane(0, 1000);
    // Both pairs are 200 apart with the lane at their middle, so only the order of the list
    // decides: a later pair must be strictly nearer to replace an earlier one.
    const auto a = planet(-100, 1000), b = planet(100, 1000), c = planet(0, 900), d = planet(0, 1100);
    TradeLane::bindLanes({tie}, {a, b, c, d});
    EXPECT_EQ(tie->planetA, a);
    EXPECT_EQ(tie->planetB, b);
}

TEST_F(TradeLanes, EndsListEachOtherOncePerLane) {
    const auto a = planet(0, 0), b = planet(200, 0);
    // The second lane is 1 off the line between the planets. It sees them about 178.9 degrees
    // apart, still well over 160, so both lanes bind to the same pair.
    auto one = lane(100, 0), two = lane(100, 1);
    TradeLane::bindLanes({one, two}, {a, b});
    ASSERT_EQ(a->connections.size(), 2u);
    EXPECT_EQ(a->allSurroundingPlanets, (std::vector<Planet>{b, b})) << "two lanes on one pair both count";
    EXPECT_EQ(b->allSurroundingPlanets, (std::vector<Planet>{a, a}));
}

TEST_F(TradeLanes, SpansAndTurnsFromTheFirstEndToTheSecond) {
    const auto a = planet(100, 100), b = planet(100, 300);
    const auto l = join(a, b);
    // Moved away on purpose, so the tick has to put the lane back at the middle, (100, 200). From
    // a to b is straight along positive y, hence 90 degrees.
    l->position->x = l->position->y = 0;
    tick();
    EXPECT_DOUBLE_EQ(l->rotation, 90);
    EXPECT_DOUBLE_EQ(l->position->x, 100);
    EXPECT_DOUBLE_EQ(l->position->y, 200);
}

TEST_F(TradeLanes, ADangerLaneShowsOnlyWhileThePlayerIsAtOrBoundForAnEnd) {
    const auto a = planet(100, 100), b = planet(300, 100), elsewhere = planet(500, 500);
    const auto danger = join(a, b, true);
    const auto ship = playerAt(elsewhere);
    EXPECT_FALSE(danger->visible());
    ship->target = b;
    EXPECT_TRUE(danger->visible());
    // Clearing the target leaves the planet the ship stands on as the only reason to show the
    // lane. Later the ship is moved elsewhere, so that only the scene's flag is left.
    ship->target = nullptr;
    ship->onPlanet = a;
    EXPECT_TRUE(danger->visible());
    tick();
    EXPECT_TRUE(a->playerClose) << "the lane marks its ends while the player is close";
    scene->forcePlanetsVisible = true;
    ship->onPlanet = elsewhere;
    EXPECT_TRUE(danger->visible()) << "a quest stage shows every lane";
}

TEST_F(TradeLanes, ALaneWhoseEndsCannotBeReachedFadesOut) {
    navigation(1);
    const auto a = planet(100, 100, 5), b = planet(300, 100, 5);
    const auto safe = join(a, b);
    tick();
    EXPECT_FALSE(safe->visible());
    EXPECT_DOUBLE_EQ(safe->alpha, 0) << "hidden from its start: no flash";
    navigation(5);
    a->canTravel(true);
    EXPECT_TRUE(safe->visible());
}

TEST_F(TradeLanes, ABrokenLaneHoldsABlockadeUntilItIsGoneAndABreakBringsANewOne) {
    const auto a = planet(100, 100), b = planet(300, 200);
    const auto l = join(a, b);
    tick();
    l->broken = true;
    tick();
    ASSERT_TRUE(l->blockadeShip);
    EXPECT_EQ(l->getImage(), l->brokenImage);
    const auto first = l->blockadeShip;
    EXPECT_DOUBLE_EQ(first->position->x, 200);
    EXPECT_DOUBLE_EQ(first->position->y, 150);
    EXPECT_EQ(first->factionNumber, 1);
    EXPECT_EQ(first->hoveringTradeLane, l);
    EXPECT_FALSE(l->empty()) << "broken";
    // Turning the flag off by hand shows that the blockade alone keeps the lane from being empty.
    // It is turned on again so that the later change to false is the lane's own doing.
    l->broken = false;
    EXPECT_FALSE(l->empty()) << "its blockade still hovers on it";
    l->broken = true;

    first->remove();
    tick();
    EXPECT_FALSE(l->broken) << "whole again once its blockade is gone";
    tick();
    EXPECT_TRUE(l->empty());
    l->broken = true;
    tick();
    ASSERT_TRUE(l->blockadeShip);
    EXPECT_NE(l->blockadeShip, first) << "a second break brings a new blockade";
}

TEST_F(TradeLanes, SafeLanesOnScreenSendTrafficEvery150Ticks) {
    // The whole test runs 450 ticks, fewer than the 800 of one crossing. The first ship is
    // therefore still there at the end, and a count of 1 means that no other was sent.
    const auto a = planet(100, 100), b = planet(900, 100);  // a ship takes 800 ticks to cross
    const auto l = join(a, b);
    tick(149);
    EXPECT_EQ(traffic(), 0u) << "none before the 150th update";
    tick();
    EXPECT_EQ(traffic(), 1u);

    l->isDangerous = true;
    // With the player at one end the danger lane is visible, so the missing traffic comes from the
    // danger and not from a hidden lane.
    playerAt(a);
    tick(150);
    EXPECT_EQ(traffic(), 1u) << "danger lanes have no traffic";

    l->isDangerous = false;
    scene->view->camera->x = 5000;  // the lane is off screen
    tick(150);
    EXPECT_EQ(traffic(), 1u);
}

TEST_F(TradeLanes, TrafficSpeedDependsOnTheMapAndOnJumpTargets) {
    struct Case {
        bool solarSystem;
        const char* endName;
        double speed;
    };
    // The base speed is 1 in a solar system and half that elsewhere; a jump target multiplies
    // either by four, giving 4 and 2.
    for (const Case c : {Case{true, "Tarrow", 1}, Case{false, "Tarrow", 0.5}, Case{true, "jumptarget", 4},
                         Case{false, "jumptarget", 2}}) {
        scene->solarSystem = c.solarSystem;
        const auto a = planet(100, 100), b = planet(300, 100);
        b->name = c.endName;
        const auto l = join(a, b);
        core::PlainRandom::script({0.2, 0.7});  // the frame, then from A to B
        l->createShip();
        // Ships of the earlier cases are still in the scene, so the newest is taken from the end
        // of the list.
        const auto ship = std::static_pointer_cast<galaxy::TradeLaneShip>(
            scene->entities->every<galaxy::TradeLaneShip>()->back());
        EXPECT_DOUBLE_EQ(ship->speed, c.speed) << c.endName;
        EXPECT_EQ(ship->scaleX, c.solarSystem ? 1 : 0.5);
    }
}

TEST_F(TradeLanes, ATrafficShipFliesToTheFarEndAndLeaves) {
    // Ends 3 apart make a crossing of three ticks at one unit each: x is 101 after the first, and
    // the ship is gone after the third.
    const auto a = planet(100, 100), b = planet(103, 100);
    const auto l = join(a, b);
    core::PlainRandom::script({0.2, 0.2});
    l->createShip();
    const auto ship = std::static_pointer_cast<galaxy::TradeLaneShip>(
        scene->entities->every<galaxy::TradeLaneShip>()->back());
    EXPECT_DOUBLE_EQ(ship->startX, 100);
    tick();
    EXPECT_DOUBLE_EQ(ship->position->x, 101);
    EXPECT_DOUBLE_EQ(ship->rotation, 0);
    tick(2);
    EXPECT_TRUE(ship->_removed);
}
