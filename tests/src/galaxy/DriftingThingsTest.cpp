// The things that float on the lanes of a system's map: loot drifting to its place, crates
// and ruins, distress beacons, and the ring of an occupation fleet.

#include <gtest/gtest.h>

#include <cmath>

#include "galaxy/LootDestination.h"
#include "galaxy/NpcShipBeacon.h"
#include "galaxy/NpcShipCrates.h"
#include "galaxy/NpcShipLoot.h"
#include "galaxy/NpcShipOccupation.h"
#include "galaxy/NpcShipRuins.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "qor/tools/Point.h"
#include "src/galaxy/MapFixture.h"

using galaxy::NpcShipBeacon;
using galaxy::NpcShipCrates;
using galaxy::NpcShipLoot;
using qor::tools::Point;

namespace {

// Exercises the floating map entities on the smallest useful map, two planets joined by a single
// lane. With only one lane, whether it is free decides if a newcomer settles or removes itself on
// its first update. The lane's loot_counter is the state shared between loot, crates and ruins:
// each holder adds to it and gives its share back when removed. step() updates one entity
// directly, so the tick counts in the tests are exact and nothing else on the map moves.
class DriftingThings : public map_test::MapFixture {
protected:
    // The planets must be declared before the road, because members are initialised in order of
    // declaration and join() needs both.
    Planet west = planet(0, 0), east = planet(400, 0);
    Lane road = join(west, east);

    void step(qor::game::Entity& e, int n = 1) {
        for (int i = 0; i < n; ++i) e.update();
    }
};

}  // namespace

TEST_F(DriftingThings, LootDriftsToItsLaneAndCanBeFoundAfter100Ticks) {
    playerAt(west);
    auto loot = NpcShipLoot::create();
    loot->setPositionDestination(Point(200, 50), galaxy::LootDestination::create(road, Point::create(200, 0)));
    EXPECT_FALSE(loot->chance);
    // The loot starts 50 from the lane, so even at the slowest 0.5 a tick it has arrived after 100
    // updates. It becomes findable only on update 101.
    step(*loot, 100);
    EXPECT_FALSE(loot->chance) << "not yet findable";
    EXPECT_TRUE(loot->gotTradeLane) << "drifted 50 at 0.5 to 1 a tick";
    EXPECT_DOUBLE_EQ(loot->position->y, 0);
    EXPECT_EQ(loot->hoveringTradeLane, road);
    EXPECT_EQ(road->loot_counter, 1);
    step(*loot);
    EXPECT_TRUE(loot->chance);

    auto second = NpcShipLoot::create();
    second->setPositionDestination(Point(100, 2), galaxy::LootDestination::create(road, Point::create(100, 0)));
    // One tick moves it at most 1 of the 2 to the lane, yet the lane already counts it: the lane
    // is taken on the way, not on arrival.
    step(*second);
    EXPECT_EQ(road->loot_counter, 2) << "a destination's lane is taken whatever its count";
    loot->remove();
    second->remove();
    EXPECT_EQ(road->loot_counter, 0);
}

TEST_F(DriftingThings, CratesAndRuinsTakeOnlyAFreeLane) {
    auto placed = NpcShipCrates::create();
    // Passing a position places the crates exactly there, here on the west planet at x = 0,
    // instead of somewhere along the lane.
    placed->setLane(road, west->position.get());
    EXPECT_DOUBLE_EQ(placed->position->x, 0) << "a phenomenon's crates rest where the ship was lost";
    EXPECT_TRUE(placed->stationary);

    auto ruins = galaxy::NpcShipRuins::create();
    step(*ruins);
    EXPECT_TRUE(ruins->_removed) << "the only lane holds crates";

    placed->remove();
    // Entities are stepped by hand here, so the scene has to be told to drop the removed ones
    // before new crates look for a lane.
    scene->entities->cleanUpEntities();
    EXPECT_EQ(road->loot_counter, 0);
    auto crates = NpcShipCrates::create();
    step(*crates);
    EXPECT_EQ(crates->hoveringTradeLane, road) << "free again";
    // The lane is 400 long, so a fifth is 80 and four fifths are 320.
    EXPECT_GE(crates->position->x, 80) << "between a fifth and four fifths along";
    EXPECT_LE(crates->position->x, 320);
    EXPECT_EQ(road->loot_counter, 1);
}

TEST_F(DriftingThings, ABeaconTakesAFreeLaneAndFadesAtTheEndOfItsLife) {
    auto beacon = NpcShipBeacon::create();
    beacon->lifetime = 50;
    // A value other than 1 shows that the beacon copies the lane's alpha and does not merely
    // appear.
    road->setAlpha(0.8);
    step(*beacon);
    ASSERT_EQ(beacon->hoveringTradeLane, road);
    EXPECT_GE(beacon->position->x, 80);
    EXPECT_LE(beacon->position->x, 320);
    step(*beacon);
    EXPECT_DOUBLE_EQ(beacon->alpha, 0.8) << "shown with its lane";
    EXPECT_DOUBLE_EQ(beacon->overlay->alpha, 0.8);

    auto rival = NpcShipBeacon::create();
    step(*rival);
    EXPECT_TRUE(rival->_removed) << "two beacons never share a lane";

    // This brings the beacon to 51 updates, one past its lifetime of 50. From there it loses a
    // hundredth of the lane's alpha per tick: 0.99 at update 51, 0.01 at 149, and at 150 nothing
    // is left and it is removed.
    step(*beacon, 49);
    EXPECT_NEAR(beacon->alpha, 0.8 * 0.99, 1e-9) << "past its life it fades";
    step(*beacon, 98);
    EXPECT_FALSE(beacon->_removed);
    step(*beacon);
    EXPECT_TRUE(beacon->_removed);
}

TEST_F(DriftingThings, AQuestBeaconWaitsAtItsPlanetAndShowsWithIt) {
    auto beacon = NpcShipBeacon::create();
    beacon->hoverA = west;
    beacon->hoverB = east;
    beacon->onPlanet = west;
    west->setAlpha(0.7);
    step(*beacon, 3000);
    EXPECT_FALSE(beacon->_removed) << "a quest's beacon lives as long as the quest keeps it";
    EXPECT_DOUBLE_EQ(beacon->position->x, 0);
    EXPECT_DOUBLE_EQ(beacon->alpha, 0.7);
    EXPECT_DOUBLE_EQ(beacon->overlay->alpha, 0.7) << "its signal shows";
    // With onPlanet set it stays at the planet and takes no lane, although hoverA and hoverB are
    // the two ends of one.
    EXPECT_FALSE(beacon->hoveringTradeLane);
}

TEST_F(DriftingThings, AnOccupationFleetStandsInARingAroundItsPlanet) {
    auto fleet = galaxy::NpcShipOccupation::create();
    fleet->position->x = 100;
    fleet->position->y = 100;
    // Ships from creation are cleared first, so the ring holds just the three added here.
    fleet->character->ships.clear();
    for (int i = 0; i < 3; ++i) fleet->character->ships.push_back(definitions::ship::ShipDefinition::create());
    const auto ring = fleet->generatePositions();
    ASSERT_EQ(ring->size(), 3u);
    for (const auto& p : *ring) EXPECT_NEAR(Point::distance(*p, *fleet->position), 20, 1e-9);
    // Three ships on a circle of radius 20 stand 360 / 3 = 120 degrees apart, and that chord is 2
    // * 20 * sin 60 = 20 * sqrt 3, about 34.6.
    EXPECT_NEAR(Point::distance(*(*ring)[0], *(*ring)[1]), 20 * std::sqrt(3.0), 1e-9) << "120 degrees apart";
}
