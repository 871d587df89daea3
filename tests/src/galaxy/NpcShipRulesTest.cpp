// The rules of the other captains' ships on a system's map: their captain's level, which
// factions are enemies, which ships are hostile to the player and which marker they wear,
// when two ships start a fight, and how long a ship waits at a planet.

#include <gtest/gtest.h>

#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/world/SpaceMapDefinition.h"
#include "galaxy/NpcShipBlockade.h"
#include "galaxy/NpcShipCrates.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/NpcShipOccupation.h"
#include "galaxy/ShipBattle.h"
#include "src/galaxy/MapFixture.h"

using definitions::factions::FactionDefinition;
using galaxy::NpcShipIcon;

namespace {

// A map whose story act the test chooses.
class ActMap : public scenes::GalaxyScene {
public:
    // Read afresh at each question, so a test can change the act on a living map.
    bool act3 = false;
    bool inAct3() override { return act3; }
};

// Puts an ActMap in place of the fixture's plain scene and fills the world with nine factions. The
// lambda runs as a member initialiser, after the base class has built `world` and `scene`, both of
// which it uses. Tests then place ships with ship() and ask them directly, mostly without running
// the scene.
class NpcShips : public map_test::MapFixture {
protected:
    std::shared_ptr<ActMap> map = [this] {
        // The fixture's own scene has to be released here, because TearDown releases just the one
        // `scene` points at when the test ends.
        map_test::SceneRelease::releaseScene(scene);
        auto s = std::make_shared<ActMap>();
        // GalaxyScene::create() would give a plain scene without the act switch, so the map is
        // allocated directly and construct() is called by hand.
        s->construct();
        s->solarSystem = true;
        s->ticks = 100;
        s->allPlanetsRevealed = true;
        s->playerDefinition = world->player;
        s->definition = std::make_shared<definitions::world::SpaceMapDefinition>();
        // Each of the nine sides has level 4 in this system. The captain levels expected below
        // start from that number.
        s->definition->sideLevels = std::vector<int>(9, 4);
        qor::Machine::currentlyUpdatingScene = s;
        // The inherited helpers (playerAt, tick, TearDown) work through `scene`, so it must be the
        // same object as `map`.
        scene = s;
        // Factions are appended in number order, so that world->factions[n] is the faction
        // numbered n. ship() and the pointer comparisons in the tests rely on this.
        for (int f = 0; f < 9; ++f) {
            auto faction = std::make_shared<FactionDefinition>();
            faction->number = f;
            faction->name = "Faction " + std::to_string(f);
            faction->shortName = "f" + std::to_string(f);
            world->factions.push_back(faction);
        }
        return s;
    }();

    // A ship of that faction, old enough to fight, at x.
    std::shared_ptr<NpcShipIcon> ship(int faction, double x = 0) {
        auto s = NpcShipIcon::create();
        s->factionNumber = faction;
        s->faction = world->factions[static_cast<std::size_t>(faction)];
        s->position->x = x;
        s->position->y = 0;
        // The age at which a ship is no longer new on the map. A younger one is left out of
        // fights, as the 99-tick case below shows.
        s->internalTicks = NpcShipIcon::NEW_SHIP_TICKS;
        s->randTicks = 0;
        return s;
    }
    // Counts the battles standing in the scene. One case's battle can still be there in the next,
    // so callers compare the count before and after instead of expecting a total.
    std::size_t fights() { return scene->entities->every<galaxy::ShipBattle>()->size(); }
};

}  // namespace

// With the system at level 4 and the player at 10, a captain comes out at 6, between the two. A
// multiplier of 2 makes that 12. An override of 3 replaces the result, while 0 counts as no
// override, just like -1.
TEST_F(NpcShips, TheCaptainsLevelMovesTowardThePlayersAndTakesTheMultiplier) {
    world->player->level = 10;
    struct Case {
        double multiplier;
        int override, level;
    };
    for (const Case c : {Case{1.0, -1, 6}, Case{2.0, -1, 12}, Case{1.0, 3, 3}, Case{1.0, 0, 6}}) {
        auto s = NpcShipIcon::create();
        s->setFaction(FactionDefinition::FACTION_TRADERS, c.multiplier, c.override);
        ASSERT_TRUE(s->character);
        EXPECT_EQ(s->character->targetShipLevel, c.level) << c.multiplier << " " << c.override;
        EXPECT_EQ(s->character->faction, world->factions[5]);
        EXPECT_EQ(s->faction, world->factions[5]);
    }
    // The player is now below the system's level 4, and the captain stays at 4 instead of being
    // drawn down.
    world->player->level = 2;
    auto weak = NpcShipIcon::create();
    weak->setFaction(FactionDefinition::FACTION_TRADERS);
    EXPECT_EQ(weak->character->targetShipLevel, 4) << "a weaker player leaves the system's level";

    auto crates = galaxy::NpcShipCrates::create();
    // Kept to compare by pointer: setFaction must leave the very same captain in place, not an
    // equal new one.
    const auto captain = crates->character;
    crates->setFaction(FactionDefinition::FACTION_TRADERS);
    EXPECT_EQ(crates->factionNumber, 0);
    EXPECT_EQ(crates->character, captain) << "a chance kind takes no faction";
    auto blockade = galaxy::NpcShipBlockade::create();
    // The player is still at level 2, so the system's 4 stands and the multiplier doubles it to 8.
    blockade->setFaction(FactionDefinition::FACTION_PIRATES, 2.0);
    EXPECT_EQ(blockade->character->targetShipLevel, 8);
}

TEST_F(NpcShips, EnemyFactionsInTheFirstAndThirdAct) {
    // Rows and columns: confederacy, pirates, koth, brotherhood, tricorp, traders, hunters,
    // rustbackers, neutral. 1: enemies.
    const int firstAct[9][9] = {
        {0, 1, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 1, 1, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0, 0},
        {0, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 0, 1, 1, 1, 1}, {0, 1, 0, 0, 1, 0, 0, 0, 0},
        {0, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0, 0},
    };
    // This ship is just the object to ask. The two factions are passed as arguments, so its own
    // faction stays 0 through all 81 pairs.
    auto s = ship(0);
    for (const bool act3 : {false, true}) {
        map->act3 = act3;
        for (int a = 0; a < 9; ++a)
            for (int b = 0; b < 9; ++b) {
                // True when exactly one of the two is faction 0. For example 0 against 5 is peace
                // in the table but war in the third act, while 0 against 0 stays peace in both.
                const bool confederacyWar = act3 && (a == 0) != (b == 0);
                EXPECT_EQ(s->factionsCollide(a, b), firstAct[a][b] == 1 || confederacyWar)
                    << a << " against " << b << (act3 ? " in the third act" : "");
            }
    }
}

TEST_F(NpcShips, HostilityToThePlayer) {
    auto trader = ship(FactionDefinition::FACTION_TRADERS);
    // A reference to the player's own standings, indexed by faction number, so each assignment
    // below takes effect at once.
    auto& standing = world->player->factionAffiliation;
    // 0.5 is the lowest standing tried that still keeps the peace; 0.49 already makes the trader
    // hostile.
    standing[5] = 0.5;
    EXPECT_FALSE(trader->hostileToPlayer());
    EXPECT_EQ(trader->getDangerString(), "shipok.png");
    standing[5] = 0.49;
    EXPECT_TRUE(trader->hostileToPlayer());
    EXPECT_EQ(trader->getDangerString(), "shipdanger.png");
    // The standing is still 0.49, so this shows the chance marker hiding the danger marker. The
    // search marker is then tried with both of the others still due.
    trader->chance = true;
    EXPECT_EQ(trader->getDangerString(), "shipchance.png");
    trader->searching = true;
    EXPECT_EQ(trader->getDangerString(), "shipsearch.png") << "searching wins over everything";

    auto hunter = ship(FactionDefinition::FACTION_BOUNTY_HUNTERS);
    // The best standing used here, so that the hostility that follows can come from the hunter
    // flag alone.
    standing[6] = 1;
    hunter->wantedLevelHunter = true;
    EXPECT_TRUE(hunter->hostileToPlayer()) << "a hunter sent after the player, whatever the standing";
    hunter->character->pacified = true;
    EXPECT_FALSE(hunter->hostileToPlayer());
    // Pacified is taken back first, so that forceNotHostile is shown to be enough by itself.
    hunter->character->pacified = false;
    hunter->forceNotHostile = true;
    EXPECT_FALSE(hunter->hostileToPlayer());

    standing[1] = 0;
    auto crates = galaxy::NpcShipCrates::create();
    // Assigned directly, since setFaction leaves crates without a faction. With the standing at 0,
    // an ordinary ship of this faction would be hostile.
    crates->faction = world->factions[1];
    EXPECT_FALSE(crates->hostileToPlayer()) << "crates are never hostile";
    auto fleet = galaxy::NpcShipOccupation::create();
    EXPECT_TRUE(fleet->hostileToPlayer()) << "a fleet answers by its faction's standing";

    auto stray = NpcShipIcon::create();
    stray->faction = nullptr;
    EXPECT_FALSE(stray->hostileToPlayer()) << "no faction, no standing to be hostile by";
    // The ship's own flag is enough, even with no faction to look up a standing for.
    stray->hostile = true;
    EXPECT_TRUE(stray->hostileToPlayer());
}

// Both limits are exclusive: at exactly 30 or exactly 40 nothing happens, and at 35 one battle
// starts and the ship that was met is marked as fighting too. Pirates and traders are enemies from
// the first act on.
TEST_F(NpcShips, EnemiesFightWhenTheyPassBetween30And40Apart) {
    for (const double d : {30.0, 35.0, 40.0}) {
        auto pirate = ship(FactionDefinition::FACTION_PIRATES);
        auto trader = ship(FactionDefinition::FACTION_TRADERS, d);
        const std::size_t before = fights();
        pirate->testEnemiesClose();
        EXPECT_EQ(fights() - before, d == 35.0 ? 1u : 0u) << d;
        EXPECT_EQ(trader->in_battle, d == 35.0);
        // Each round puts its pirate at x = 0, so ships left over from one distance would be
        // within reach of the next round's pirate.
        pirate->remove();
        trader->remove();
    }
}

TEST_F(NpcShips, SomeShipsNeverFight) {
    // Each change is made to the trader, the ship being met, while the pirate does the looking.
    // This shows that the searching ship respects the other one's state, not just its own.
    const auto fightsWith = [&](const std::function<void(NpcShipIcon&)>& change) {
        auto pirate = ship(FactionDefinition::FACTION_PIRATES);
        auto trader = ship(FactionDefinition::FACTION_TRADERS, 35);
        change(*trader);
        const std::size_t before = fights();
        pirate->testEnemiesClose();
        pirate->remove();
        trader->remove();
        // The count is taken after both ships are gone. The battle is an entity of its own and
        // outlasts them here, as the first case proves.
        return fights() > before;
    };
    // The control case: with nothing changed the pair does fight, so each refusal below is due to
    // its one change.
    EXPECT_TRUE(fightsWith([](NpcShipIcon&) {}));
    EXPECT_FALSE(fightsWith([](NpcShipIcon& s) { s.internalTicks = 99; })) << "new on the map";
    EXPECT_FALSE(fightsWith([](NpcShipIcon& s) { s.allowGeneralAttacks = false; }));
    EXPECT_FALSE(fightsWith([](NpcShipIcon& s) { s.createQuestBattle = true; }));
    EXPECT_FALSE(fightsWith([](NpcShipIcon& s) { s.fadingOut = 1; }));
    EXPECT_FALSE(fightsWith([](NpcShipIcon& s) { s.battle_cooldown = 1; }));
    EXPECT_FALSE(fightsWith([](NpcShipIcon& s) { s.faction = nullptr; })) << "a factionless ship fights no one";
}

TEST_F(NpcShips, AWaitingShipLeavesOnceItsLandingTimeIsUp) {
    const auto home = planet(0, 0), next = planet(300, 0);
    // Home has a single neighbour, so the ship's choice of destination is not left to chance.
    join(home, next);
    const auto player = playerAt(home);
    for (const bool underWay : {false, true}) {
        player->target = underWay ? next : nullptr;
        auto waiting = NpcShipIcon::create();
        waiting->onPlanet = home;
        waiting->landDelay = 1500;
        int ticks = 0;
        // The bound ends the loop if the ship never picks a target; the tick count then fails the
        // expectation instead of hanging the run.
        while (!waiting->target && ticks < 2000) {
            waiting->updateMovement();
            ++ticks;
        }
        // The delay runs out and the following call sets the target: 1500 + 1 calls while the
        // player rests. While the player is under way the delay runs ten times as fast, so 1500 /
        // 10 + 1 = 151.
        EXPECT_EQ(ticks, underWay ? 151 : 1501);
        EXPECT_EQ(waiting->target, next);
    }
}

TEST_F(NpcShips, APirateAtAnOccupiedPlanetFeelsAtHome) {
    // The minimum skill of 0 is passed to get a dock record at all. Without one there would be no
    // definition to hold the faction number below.
    const auto held = planet(0, 0, 0, 7);
    held->occupied = true;
    held->definition->factionNumber = FactionDefinition::FACTION_TRADERS;
    auto pirate = ship(FactionDefinition::FACTION_PIRATES);
    // ship() sets the faction on the ship alone, so the captain's faction is filled in separately
    // to agree with it.
    pirate->character->faction = world->factions[1];
    pirate->onPlanet = held;
    auto trader = ship(FactionDefinition::FACTION_TRADERS);
    trader->character->faction = world->factions[5];
    trader->onPlanet = held;
    EXPECT_TRUE(pirate->planetIsFactionFriendly());
    EXPECT_FALSE(trader->planetIsFactionFriendly());
    held->occupied = false;
    EXPECT_TRUE(pirate->planetIsFactionFriendly()) << "the traders' planet is an enemy's: the collision test itself";
    EXPECT_FALSE(trader->planetIsFactionFriendly());
}

// After a fight with the player every kind rests 200 ticks and is met again: a blockade or an
// occupation fleet the player fled from, which a stage may need beaten, as well as a ship.
TEST_F(NpcShips, EveryKindIsMetAgainAfterItsRest) {
    auto fleet = galaxy::NpcShipOccupation::create();
    auto blockade = galaxy::NpcShipBlockade::create();
    auto raider = ship(FactionDefinition::FACTION_PIRATES);
    // Held as base pointers so that the same calls run through each kind's own _update.
    for (const auto& s : std::vector<std::shared_ptr<NpcShipIcon>>{fleet, blockade, raider}) {
        s->battle_cooldown = 200;
        s->in_battle = true;
        s->_update();
        EXPECT_EQ(s->battle_cooldown, 200) << s->getClass().name() << ": no rest counted while the fight lasts";
        s->in_battle = false;
        // One point of rest goes with each update outside battle, so exactly 200 updates bring 200
        // down to 0.
        for (int t = 0; t < 200; ++t) s->_update();
        EXPECT_EQ(s->battle_cooldown, 0) << s->getClass().name();
    }
}
