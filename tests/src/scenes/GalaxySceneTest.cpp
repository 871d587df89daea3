// The map of a solar system: lanes bound to the planets they lie between, the ship placed
// on its start planet, the faction weights and placement of the ships that fill it, the
// balance that cannot stay below zero nor wrap round to it, and the aftermath the map books
// when it is the top again.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "core/PlainRandom.h"
#include "definitions/Quotes.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "gui/LevelUpNotify.h"
#include "gui/MiscPrompt.h"
#include "objects/CashCounter.h"
#include "platform/Files.h"
#include "qor/game/EntityManager.h"
#include "qor/tools/Point.h"
#include "scenes/BattleScene.h"
#include "src/support/FixtureGalaxy.h"

using galaxy::PlanetIcon;
using galaxy::TradeLane;
using scenes::GalaxyScene;

namespace {

// Gives the lanes still on the map, in the order the map holds them. A lane that finds no pair of
// planets is taken off, so leaving out the removed ones is what lets a test see that as an empty
// list.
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
    // The lane stays at the origin, and both planets lie 100 away from it, this one on the x axis.
    // The angle given to the other planet is then the angle between the two as seen from the lane.
    a->position->x = 100;
    // Exactly 160 is not yet opposite, 160.5 is. At -170 the planet lies below the axis, which
    // must make no difference. The first entry names std::pair so that the element type can be
    // deduced for the bare braces after it.
    for (const auto& [degrees, opposite] : {std::pair{160.0, false}, {160.5, true}, {-170.0, true}, {90.0, false}}) {
        b->position->x = 100 * std::cos(degrees * std::numbers::pi / 180);
        b->position->y = 100 * std::sin(degrees * std::numbers::pi / 180);
        EXPECT_EQ(map->between(*lane, *a, *b), opposite) << degrees;
    }
}

TEST(GalaxyMap, ALaneJoinsTheNearestPairAroundItWithin400) {
    // In the row with three planets, -50 with 60 and -50 with 200 both have the lane between them,
    // at 110 and 250 apart, and the first pair wins. The planets at 60 and 200 lie on the same
    // side and are no pair at all.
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
        // The index serves as the planet's number as well, and the planets keep this order in
        // allPlanets, which is why a and b can be used as indexes below.
        for (std::size_t i = 0; i < c.planetsX.size(); ++i) fixture.place(static_cast<int>(i), c.planetsX[i], 0);
        fixture.lane(0, 0);
        auto map = fixture.open();
        const auto lanes = lanesOf(*map);
        // A negative end marks a row whose lane must have been taken off the map. There are no
        // ends to look at then, so the row stops here.
        if (c.a < 0) {
            EXPECT_TRUE(lanes.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(lanes.size(), 1u) << c.what;
        EXPECT_EQ(lanes[0]->planetA, map->allPlanets[static_cast<std::size_t>(c.a)]) << c.what;
        EXPECT_EQ(lanes[0]->planetB, map->allPlanets[static_cast<std::size_t>(c.b)]) << c.what;
        // Compared with the whole list, so the planet must know this one lane and know it once.
        EXPECT_EQ(map->allPlanets[static_cast<std::size_t>(c.a)]->connections, lanes) << c.what;
        // The neighbour is entered from the other end as well, and nothing else with it: in the
        // row of three, the planet at 200 must not turn up here.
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
    // One system with an empty row, so unlocking planet 7 has to lengthen the row before it can
    // write.
    player.planetsUnlocked.assign(1, {});
    auto map = fixture.open(7);
    ASSERT_EQ(map->allPlanets.size(), 2u);
    // The map was opened with the planet's number, 7, while the list is in the order of placing,
    // so the start planet is found at index 1.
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
    // A read past the table, or with a negative system, gives 0 and does not fail. Callers may
    // therefore ask about systems the captain has no row for.
    EXPECT_EQ(player.planetUnlocked(6, 3), 0.0);
    EXPECT_EQ(player.planetUnlocked(-1, 0), 0.0);
    // Writing to row 6 makes seven rows out of four. The rows added on the way are empty, so row 5
    // still reads 0 afterwards.
    player.setPlanetUnlocked(6, 3, 1.0);
    EXPECT_EQ(player.planetsUnlocked.size(), 7u);
    EXPECT_EQ(player.planetUnlocked(6, 3), 1.0);
    EXPECT_EQ(player.planetUnlocked(5, 3), 0.0);

    fixture.place(0, 0, 0);
    // The number holds both indexes: 7012 / 1000 is row 7 and the remainder 12 is the column. It
    // is changed before the map opens, because opening is what unlocks the start planet.
    fixture.galaxy->dockLocations[0]->number = 7012;  // a planet of system 8
    auto map = fixture.open();
    EXPECT_EQ(player.planetUnlocked(7, 12), 1.0) << "the start planet is unlocked wherever it is";
}

TEST(GalaxyMap, FactionWeightsAreTheDocksOfEachAndTheTradersShare) {
    support::FixtureGalaxy fixture;
    // Ten docks, the first three of faction 2 and the others of none.
    for (int k = 0; k < 10; ++k) fixture.place(k, k * 50.0, 0, k < 3 ? 2 : -1);
    fixture.galaxy->dockLocations[9]->factionNumber = 12;  // outside the list: no weight, no fault
    auto map = fixture.open();
    const auto weights = map->solarSystemFactions(1);
    ASSERT_EQ(weights.size(), 9u);
    // The divisor fits the traders' 150 plus one for each of the ten docks. Docks without a usable
    // faction enlarge it but give their part to no one, so the weights add up to 153/160 and not
    // to 1.
    EXPECT_DOUBLE_EQ(weights[2], 3.0 / 160);
    EXPECT_DOUBLE_EQ(weights[5], 150.0 / 160);
    for (int f : {0, 1, 3, 4, 6, 7, 8}) EXPECT_EQ(weights[static_cast<std::size_t>(f)], 0.0) << f;
}

TEST(GalaxyMap, ShipsStartAtLaneEndsPiratesInDeadSpaceOthersOutside) {
    support::FixtureGalaxy fixture;
    fixture.place(0, 0, 0);                                   // the player's
    fixture.place(1, 1000, 0, 5);                             // a living planet
    // The lane at 1300 lies midway between this planet and the one at 1000. The last planet is 900
    // away from it, beyond a lane's reach of 400, and so has no lane end where a ship could start.
    fixture.place(2, 1600, 0)->deadSpace = true;              // dead space
    fixture.place(3, 2200, 0, 5);                             // at no lane
    fixture.lane(1300, 0, true);                              // a danger lane, 1 to 2
    auto map = fixture.open(0);
    // The map fills itself when it opens. Those ships are taken off first, so that they hold none
    // of the places the test wants to see used.
    for (const auto& ship : *map->entities->every<galaxy::NpcShipIcon>()) ship->remove();
    // Seeded after the opening, so the draws of the loop do not depend on how many the map used to
    // fill itself.
    core::PlainRandom::seed(3);
    for (int i = 0; i < 20; ++i) {
        const auto pirate = map->createNpcShip(true);
        ASSERT_TRUE(pirate);
        EXPECT_EQ(pirate->onPlanet, map->allPlanets[2]) << "pirates only in dead space";
        // Each ship goes before the next is made, so the places are free again for every draw.
        pirate->remove();
        const auto trader = map->createNpcShip();
        ASSERT_TRUE(trader);
        // What comes back is not in every case a ship, and the rule about living planets is
        // checked for ships alone.
        if (trader->isAShip) {
            EXPECT_EQ(trader->onPlanet, map->allPlanets[1]) << "others on living planets at lane ends";
        }
        trader->remove();
    }
}

TEST(GalaxyMap, ACaptainTheFactionWouldAttackMayWaitAtTheEndOfAnyLane) {
    // The three rows use the same map and the same seed, so the outcome can differ through the
    // standing and the aggressive flag alone. The third row has the good standing of the first,
    // which shows that the flag is enough by itself.
    struct Case {
        const char* what;
        double standing;  // the player's with the traders
        bool aggressive;
        bool placed;
    };
    const Case cases[] = {
        {"friendly traders keep to the dangerous lanes, and there are none", 0.8, false, false},
        {"traders the player stands low with wait at any lane", 0.2, false, true},
        {"as do traders set to treat the player aggressively", 0.8, true, true},
    };
    for (const Case& c : cases) {
        support::FixtureGalaxy fixture;
        fixture.place(0, 0, 0);         // the player's
        fixture.place(1, 1000, 0, 5);   // two traders' planets joined by a safe lane
        fixture.place(2, 1600, 0, 5);
        fixture.lane(1300, 0);
        auto& player = *fixture.world->player;
        // Faction 5 is the one both lane planets belong to. Its standing and its flag are set
        // before the map opens, so the ships made while it fills see them too.
        player.factionAffiliation[5] = c.standing;
        player.factionAggressive[5] = c.aggressive;
        auto map = fixture.open(0);
        for (const auto& ship : *map->entities->every<galaxy::NpcShipIcon>()) ship->remove();
        core::PlainRandom::seed(3);
        int placed = 0;
        for (int i = 0; i < 20; ++i) {
            const auto ship = map->createNpcShip();
            // No ship is a proper answer here: where there is no fitting place, null comes back.
            if (!ship) continue;
            // Icons that are not ships may be placed even in the row that expects none, so they
            // add nothing to the count.
            placed += ship->isAShip;
            EXPECT_NE(ship->onPlanet, map->allPlanets[0]) << c.what;
            ship->remove();
        }
        // Asks whether ships came at all, not how many, as the number depends on the draws.
        EXPECT_EQ(placed > 0, c.placed) << c.what;
    }
}

TEST(GalaxyMap, AMapWithoutPlanetsGetsNoShipsAndTheOverviewNone) {
    support::FixtureGalaxy fixture;
    auto map = fixture.open();
    EXPECT_TRUE(map->allPlanets.empty());
    EXPECT_FALSE(map->playerIcon->onPlanet);
    // Without planets there is nowhere to put a ship. The answer must be null, even though a ship
    // is asked for outright.
    EXPECT_FALSE(map->createNpcShip(true, true, false));
    EXPECT_EQ(map->countNpcShips(), 0);

    // This scene never gets solarSystem set or a planet to start from, unlike the maps the fixture
    // opens, and it too must answer with no ship.
    auto overview = GalaxyScene::create();
    fixture.machine->pushScene(overview);
    EXPECT_FALSE(overview->createNpcShip(true, true, false));
}

TEST(GalaxyMap, AFortuneStopsAtTheLargestSumInsteadOfTurningNegative) {
    support::FixtureGalaxy fixture;
    fixture.place(0, 0, 0);
    auto map = fixture.open();
    auto& player = *fixture.world->player;
    // INT_MAX - 50 plus 100 does not fit in an int, and signed overflow is undefined in C++, so
    // the sum has to be limited before it is stored. The last entry shows that an ordinary gain of
    // 100 is still added in full.
    for (const auto& [money, gain, after] :
         {std::tuple{INT_MAX - 50, 100, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX}, {1000, 100, 1100}}) {
        player.money = money;
        // The new counter has to belong to the map for the next tick to run it, so the map is
        // named as the updating scene before each create.
        qor::Machine::currentlyUpdatingScene = map;
        objects::CashCounter::create(gain);  // money found, paid as it shows
        fixture.tick();
        EXPECT_EQ(player.money, after) << money << " + " << gain;
    }
}

TEST(GalaxyMap, ANegativeBalanceBecomesZero) {
    support::FixtureGalaxy fixture;
    fixture.place(0, 0, 0);
    auto map = fixture.open();
    auto& player = *fixture.world->player;
    // The two ends of the negative range, then 0 and an ordinary sum, which must stay as they are.
    // One tick of the map is enough for the correction.
    for (const auto& [money, after] : {std::pair{-1, 0}, {INT_MIN, 0}, {0, 0}, {250, 250}}) {
        player.money = money;
        fixture.tick();
        EXPECT_EQ(player.money, after) << money;
    }
}

namespace {

// The same filter as lanesOf, for a type of the caller's choice: what has been removed but is
// still listed does not count as open.
template <class T> std::vector<std::shared_ptr<T>> open(GalaxyScene& map) {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& e : *map.entities->every<T>())
        if (!e->_removed) found.push_back(std::static_pointer_cast<T>(e));
    return found;
}

// A battle fought against a ship of that faction, ended as the battle ends it.
void foughtAgainst(GalaxyScene& map, int faction, int outcome, bool pacified = false) {
    // Makes the map the updating scene first, so the enemy is created on it and not on whatever
    // scene was last at work.
    qor::Machine::currentlyUpdatingScene = map.self<GalaxyScene>();
    auto enemy = galaxy::NpcShipIcon::create();
    enemy->setFaction(faction);
    enemy->character->pacified = pacified;
    auto& record = *base::WorldData::_singleton->player_battle_data;
    const auto texts = std::make_shared<std::vector<std::string>>(1, "shipicon0001");
    // A battle of one ship against one. Both sides are given the same two lists, since the map's
    // bookkeeping is under test here and not the fight.
    const auto points = std::make_shared<std::vector<std::shared_ptr<qor::tools::Point>>>(
        1, qor::tools::Point::create(map.playerIcon->position->x, map.playerIcon->position->y));
    // The record goes through its stages in this order. Nothing ticks in here, so the result is
    // still waiting when the function returns and the map books it on the caller's next tick.
    record.setupBattle(enemy, texts, texts, points, points, {});
    record.battleStarted();
    record.battleEnded(outcome);
}

}  // namespace

// What the map does on its own ticks once it is the top again: the notices that waited for
// it, the wanted level a battle earned, and the backdrop of a battle started where the ship is.
TEST(GalaxyMap, AftermathOfWhatHappenedAwayFromTheMap) {
    using Battle = definitions::PlayerBattleData;
    using Faction = definitions::factions::FactionDefinition;
    using Step = std::function<void(support::FixtureGalaxy&, GalaxyScene&)>;
    // Each case opens a new map, runs one tick, then its "before" step, then its ticks and last
    // its "after" step. Something done in "before" is therefore seen by a map that is already
    // running.
    struct Case {
        const char* what;
        int start;  // the ship's planet: 0 at the west end of the map, 1 at the east end
        Step before;
        int ticks;
        Step after;
    };
    const auto battle = [](int faction, int outcome, bool pirating, bool pacified = false) -> Step {
        // Captured by copy, because the step runs long after the call that built it has returned
        // and its parameters are gone.
        return [=](support::FixtureGalaxy& f, GalaxyScene& map) {
            f.world->player->pirating = pirating;
            foughtAgainst(map, faction, outcome, pacified);
        };
    };
    const auto wanted = [](int level) -> Step {
        return [=](support::FixtureGalaxy& f, GalaxyScene&) {
            // The level depends on the outcome: 10000 for a victory, 8000 for a flight and 6000
            // for a defeat, each read one tick after the battle.
            EXPECT_EQ(f.world->player->getWantedLevel(), level);
            EXPECT_FALSE(f.world->player_battle_data->battleResultPending()) << "booked once";
        };
    };
    const Case cases[] = {
        {"a level gained at the port is announced", 0,
         [](support::FixtureGalaxy& f, GalaxyScene&) {
             auto& player = *f.world->player;
             // Exactly the experience the present level asks for, which is enough to gain the next
             // one and so to raise the flag for the notice.
             player.addExperience(player.experienceForLevel(player.level));
         },
         1,
         [](support::FixtureGalaxy& f, GalaxyScene& map) {
             EXPECT_EQ(open<gui::LevelUpNotify>(map).size(), 1u);
             EXPECT_FALSE(f.world->player->doLevelUpDisplay);
             EXPECT_EQ(map.guiLayerNumber, 1) << "on the map's first interface layer";
         }},
        {"the notice waits while a prompt is open", 0,
         [](support::FixtureGalaxy& f, GalaxyScene& map) {
             qor::Machine::currentlyUpdatingScene = map.self<GalaxyScene>();
             gui::MiscPrompt::create();
             // The flag is raised by hand, with a prompt already open. It must still be up after
             // the ticks: the notice is put off, not lost.
             f.world->player->doLevelUpDisplay = true;
         },
         5,
         [](support::FixtureGalaxy& f, GalaxyScene& map) {
             EXPECT_TRUE(open<gui::LevelUpNotify>(map).empty());
             EXPECT_TRUE(f.world->player->doLevelUpDisplay);
         }},
        {"the first flight in an escape pod explains it, once", 0,
         [](support::FixtureGalaxy& f, GalaxyScene&) {
             f.world->player->ships = {definitions::ship::ShipDefinitionEscape::create()};
             // Far more than the ten ticks of this case could count down, so a zero afterwards
             // means that the map cleared the timer.
             f.world->player->sabotagedEnginesTimer = 500;
         },
         10,  // once the map takes input
         [](support::FixtureGalaxy& f, GalaxyScene& map) {
             EXPECT_EQ(f.world->player->sabotagedEnginesTimer, 0) << "a pod has no engines to sabotage";
             const auto prompts = open<gui::MiscPrompt>(map);
             ASSERT_EQ(prompts.size(), 1u);
             EXPECT_EQ(prompts[0]->_name, "Escape Pod");
             EXPECT_EQ(prompts[0]->_text, definitions::Quotes::getSingleton()->get("misc", "escapehelp"));
             EXPECT_FALSE(prompts[0]->_text.empty());
             // The 60 ticks cover the closing of this prompt and leave time for another to appear,
             // which is what the last check rules out.
             prompts[0]->remove();
             for (int i = 0; i < 60; ++i) f.tick();
             EXPECT_TRUE(open<gui::MiscPrompt>(map).empty()) << "not told again";
         }},
        {"a pirate who beats a Tricorp ship is wanted", 0,
         battle(Faction::FACTION_TRICORP, Battle::OUTCOME_PLAYER_WON, true), 1, wanted(10000)},
        {"a pirate who flees one less", 0,
         battle(Faction::FACTION_TRICORP, Battle::OUTCOME_PLAYER_FLED, true), 1, wanted(8000)},
        {"a pirate who is destroyed least", 0,
         battle(Faction::FACTION_TRICORP, Battle::OUTCOME_PLAYER_DESTROYED, true), 1, wanted(6000)},
        {"fighting pirates is no crime", 0,
         battle(Faction::FACTION_PIRATES, Battle::OUTCOME_PLAYER_WON, true), 1, wanted(0)},
        {"nor fighting a pacified captain", 0,
         battle(Faction::FACTION_TRICORP, Battle::OUTCOME_PLAYER_WON, true, true), 1, wanted(0)},
        {"nor defending oneself", 0,
         battle(Faction::FACTION_TRICORP, Battle::OUTCOME_PLAYER_WON, false), 1, wanted(0)},
        {"a battle at the west end is fought before the west backdrop", 0, {}, 100,
         [](support::FixtureGalaxy&, GalaxyScene&) { EXPECT_EQ(scenes::BattleScene::backgroundNumber, 3); }},
        {"and at the east end before the east one", 1, {}, 100,
         [](support::FixtureGalaxy&, GalaxyScene&) { EXPECT_EQ(scenes::BattleScene::backgroundNumber, 7); }},
    };
    // The explanation of the pod is read from the game's own texts, so the real data folder is set
    // before the first case needs it.
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This and the background number are statics that outlast a map. Without the reset, a case
        // would start with what an earlier case or test left behind.
        GalaxyScene::hasHadEscapePodInstructions = false;
        scenes::BattleScene::backgroundNumber = 0;
        support::FixtureGalaxy fixture;
        fixture.place(0, 0, 0);
        fixture.place(1, 2000, 0);
        // Backdrop 3 stands at x 100 and backdrop 7 at x 1900. A ship at 0 is 100 from the first
        // and 1900 from the second; one at 2000 has them the other way round.
        fixture.system->battleIndicators = {3, 7};
        fixture.system->battleIndicatorX = {100, 1900};
        fixture.system->battleIndicatorY = {0, 0};
        auto map = fixture.open(c.start);
        fixture.tick();
        // The backdrop cases have no such step, and calling an empty std::function would throw.
        if (c.before) c.before(fixture, *map);
        for (int i = 0; i < c.ticks; ++i) fixture.tick();
        c.after(fixture, *map);
    }
    // The data folder is a static setting too, and later tests should not find the real one still
    // in place.
    platform::Files::reset();
}

TEST(GalaxyMap, APromptStillClosingWhenTheMapWasCoveredIsGoneWhenItComesBack) {
    support::FixtureGalaxy fixture;
    fixture.place(0, 0, 0);
    auto map = fixture.open();
    // Both prompts must belong to the map, as it is the map that is covered and uncovered below.
    qor::Machine::currentlyUpdatingScene = map;
    const auto closing = gui::MiscPrompt::create();
    const auto open = gui::MiscPrompt::create();
    for (int i = 0; i < 5; ++i) fixture.tick();
    closing->remove();  // starts its fade
    // Removing a prompt takes two stages: it is first marked as closing while it fades, and later
    // as removed. The test needs it caught between the two.
    ASSERT_TRUE(closing->removing);
    ASSERT_FALSE(closing->_removed);

    auto cover = GalaxyScene::create();  // a scene pushed over the map, the overview here
    fixture.machine->pushScene(cover);
    // These ticks go to the covering scene. They are many, so a fade that depends on the map's own
    // ticks would still be standing where it was.
    for (int i = 0; i < 50; ++i) fixture.tick();
    fixture.machine->popScene();
    // No tick is run after the pop, so the prompt must be gone by the time the map is back on top
    // and can't be seen finishing its fade there.
    EXPECT_TRUE(closing->_removed);
    EXPECT_FALSE(open->_removed) << "a prompt still open stays";
}
