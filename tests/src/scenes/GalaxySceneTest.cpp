// The map of a solar system: lanes bound to the planets they lie between, the ship placed
// on its start planet, the faction weights and placement of the ships that fill it, and the
// balance that cannot stay below zero.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "qor/game/EntityManager.h"
#include "src/support/FixtureGalaxy.h"

using galaxy::PlanetIcon;
using galaxy::TradeLane;
using scenes::GalaxyScene;

namespace {

std::vector<std::shared_ptr<TradeLane>> lanesOf(GalaxyScene& map) {
    std::vector<std::shared_ptr<TradeLane>> lanes;
    for (const auto& e : *map.entities->every<TradeLane>())
        if (!e->_removed) lanes.push_back(std::static_pointer_cast<TradeLane>(e));
    return lanes;
}

}  // namespace

TEST(GalaxyMap, TwoPlanetsAreOnOppositeSidesOfALaneBeyond160Degrees) {
    support::FixtureGalaxy fixture;
    auto map = fixture.open();
    auto lane = TradeLane::create();
    auto a = PlanetIcon::create();
    auto b = PlanetIcon::create();
    a->position->x = 100;
    for (const auto& [degrees, opposite] : {std::pair{160.0, false}, {160.5, true}, {-170.0, true}, {90.0, false}}) {
        b->position->x = 100 * std::cos(degrees * std::numbers::pi / 180);
        b->position->y = 100 * std::sin(degrees * std::numbers::pi / 180);
        EXPECT_EQ(map->between(*lane, *a, *b), opposite) << degrees;
    }
}

TEST(GalaxyMap, ALaneJoinsTheNearestPairAroundItWithin400) {
    struct Case {
        const char* what;
        std::vector<double> planetsX;  // on the x axis; the lane stands at 0
        int a, b;                      // the expected ends (indexes), -1 when the lane goes
    };
    const Case cases[] = {
        {"the far planet 399.9 away is near enough", {-100, 399.9}, 0, 1},
        {"400 away is too far: the lane finds no pair", {-100, 400}, -1, -1},
        {"three in a line: the closest pair it lies between", {-50, 60, 200}, 0, 1},
        {"both on one side: no pair", {30, 90}, -1, -1},
    };
    for (const Case& c : cases) {
        support::FixtureGalaxy fixture;
        for (std::size_t i = 0; i < c.planetsX.size(); ++i) fixture.place(static_cast<int>(i), c.planetsX[i], 0);
        fixture.lane(0, 0);
        auto map = fixture.open();
        const auto lanes = lanesOf(*map);
        if (c.a < 0) {
            EXPECT_TRUE(lanes.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(lanes.size(), 1u) << c.what;
        EXPECT_EQ(lanes[0]->planetA, map->allPlanets[static_cast<std::size_t>(c.a)]) << c.what;
        EXPECT_EQ(lanes[0]->planetB, map->allPlanets[static_cast<std::size_t>(c.b)]) << c.what;
        EXPECT_EQ(map->allPlanets[static_cast<std::size_t>(c.a)]->connections, lanes) << c.what;
        EXPECT_EQ(map->allPlanets[static_cast<std::size_t>(c.b)]->allSurroundingPlanets,
                  std::vector<GalaxyScene::Planet>{map->allPlanets[static_cast<std::size_t>(c.a)]})
            << c.what;
    }
}

TEST(GalaxyMap, TheShipStartsOnTheNamedPlanetAndUnlocksIt) {
    support::FixtureGalaxy fixture;
    fixture.place(0, 0, 0);
    fixture.place(7, 900, 300);
    auto& player = *fixture.world->player;
    player.planetsUnlocked.assign(1, {});
    auto map = fixture.open(7);
    ASSERT_EQ(map->allPlanets.size(), 2u);
    EXPECT_EQ(map->playerIcon->onPlanet, map->allPlanets[1]);
    EXPECT_EQ(map->playerIcon->position->x, 900);
    EXPECT_EQ(player.planetUnlocked(0, 7), 1.0);
    EXPECT_EQ(map->solarSystemShips, 4);
    EXPECT_EQ(map->playerDefinition, fixture.world->player);
}

TEST(GalaxyMap, UnlockTablesPastTheirRowsReadZeroAndGrowOnWrite) {
    support::FixtureGalaxy fixture;
    auto& player = *fixture.world->player;
    ASSERT_EQ(player.planetsUnlocked.size(), 4u) << "a new player's table covers four systems";
    EXPECT_EQ(player.planetUnlocked(6, 3), 0.0);
    EXPECT_EQ(player.planetUnlocked(-1, 0), 0.0);
    player.setPlanetUnlocked(6, 3, 1.0);
    EXPECT_EQ(player.planetsUnlocked.size(), 7u);
    EXPECT_EQ(player.planetUnlocked(6, 3), 1.0);
    EXPECT_EQ(player.planetUnlocked(5, 3), 0.0);

    fixture.place(0, 0, 0);
    fixture.galaxy->dockLocations[0]->number = 7012;  // a planet of system 8
    auto map = fixture.open();
    EXPECT_EQ(player.planetUnlocked(7, 12), 1.0) << "the start planet is unlocked wherever it is";
}

TEST(GalaxyMap, FactionWeightsAreTheDocksOfEachAndTheTradersShare) {
    support::FixtureGalaxy fixture;
    for (int k = 0; k < 10; ++k) fixture.place(k, k * 50.0, 0, k < 3 ? 2 : -1);
    fixture.galaxy->dockLocations[9]->factionNumber = 12;  // outside the list: no weight, no fault
    auto map = fixture.open();
    const auto weights = map->solarSystemFactions(1);
    ASSERT_EQ(weights.size(), 9u);
    EXPECT_DOUBLE_EQ(weights[2], 3.0 / 160);
    EXPECT_DOUBLE_EQ(weights[5], 150.0 / 160);
    for (int f : {0, 1, 3, 4, 6, 7, 8}) EXPECT_EQ(weights[static_cast<std::size_t>(f)], 0.0) << f;
}

TEST(GalaxyMap, ShipsStartAtLaneEndsPiratesInDeadSpaceOthersOutside) {
    support::FixtureGalaxy fixture;
    fixture.place(0, 0, 0);                                   // the player's
    fixture.place(1, 1000, 0, 5);                             // a living planet
    fixture.place(2, 1600, 0)->deadSpace = true;              // dead space
    fixture.place(3, 2200, 0, 5);                             // at no lane
    fixture.lane(1300, 0, true);                              // a danger lane, 1 to 2
    auto map = fixture.open(0);
    for (const auto& ship : *map->entities->every<galaxy::NpcShipIcon>()) ship->remove();
    core::PlainRandom::seed(3);
    for (int i = 0; i < 20; ++i) {
        const auto pirate = map->createNpcShip(true);
        ASSERT_TRUE(pirate);
        EXPECT_EQ(pirate->onPlanet, map->allPlanets[2]) << "pirates only in dead space";
        pirate->remove();
        const auto trader = map->createNpcShip();
        ASSERT_TRUE(trader);
        if (trader->isAShip) {
            EXPECT_EQ(trader->onPlanet, map->allPlanets[1]) << "others on living planets at lane ends";
        }
        trader->remove();
    }
}

TEST(GalaxyMap, AMapWithoutPlanetsGetsNoShipsAndTheOverviewNone) {
    support::FixtureGalaxy fixture;
    auto map = fixture.open();
    EXPECT_TRUE(map->allPlanets.empty());
    EXPECT_FALSE(map->playerIcon->onPlanet);
    EXPECT_FALSE(map->createNpcShip(true, true, false));
    EXPECT_EQ(map->countNpcShips(), 0);

    auto overview = GalaxyScene::create();
    fixture.machine->pushScene(overview);
    EXPECT_FALSE(overview->createNpcShip(true, true, false));
}

TEST(GalaxyMap, ANegativeBalanceBecomesZero) {
    support::FixtureGalaxy fixture;
    fixture.place(0, 0, 0);
    auto map = fixture.open();
    auto& player = *fixture.world->player;
    for (const auto& [money, after] : {std::pair{-1, 0}, {INT_MIN, 0}, {0, 0}, {250, 250}}) {
        player.money = money;
        fixture.tick();
        EXPECT_EQ(player.money, after) << money;
    }
}
