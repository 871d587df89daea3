// The player's encounter record: its states, and what it does to the enemy's ship on the map.

#include <gtest/gtest.h>

#include "definitions/EncounterShipActs.h"
#include "definitions/PlayerBattleData.h"
#include "galaxy/NpcShipEncounterActs.h"
#include "galaxy/NpcShipIcon.h"
#include "qor/game/Entity.h"
#include "qor/tools/Point.h"

using definitions::PlayerBattleData;
using qor::tools::Point;

namespace {

// Drives one encounter record through its states, using a fixture that holds the record, an enemy
// icon, the overlay lists and the positions of both sides. setup() hands these to setupBattle; a
// test then calls battleStarted or battleAverted, battleEnded and battleResultHandled in turn, and
// reads back the state, the loser and the marks left on the enemy. battleResultHandled brings the
// record back to STATE_NO_BATTLE, so one test can run several encounters through it.
PlayerBattleData::Points at(double x, double y) {
    return std::make_shared<std::vector<std::shared_ptr<Point>>>(1, Point::create(x, y));
}

PlayerBattleData::Texts named(const std::string& overlay) {
    return std::make_shared<std::vector<std::string>>(1, overlay);
}

class Encounter : public ::testing::Test {
protected:
    std::shared_ptr<PlayerBattleData> record = PlayerBattleData::create();
    std::shared_ptr<galaxy::NpcShipIcon> enemy = galaxy::NpcShipIcon::create();
    // The lists are shared pointers, so comparing loser_overlays with one of them checks for the
    // very list passed in, not for an equal copy.
    PlayerBattleData::Texts ours = named("player.png"), theirs = named("enemy.png");
    PlayerBattleData::Points ourPlace = at(100, 200), theirPlace = at(300, 400);

    void setup(const PlayerBattleData::Lanes& lanes = {}) {
        record->setupBattle(enemy, ours, theirs, ourPlace, theirPlace, lanes);
    }
};

}  // namespace

TEST_F(Encounter, ANewRecordIgnoresEverythingButASetUp) {
    record->battleStarted();
    record->battleAverted();
    record->battleEnded(PlayerBattleData::OUTCOME_PLAYER_WON);
    EXPECT_FALSE(record->takesLootDestination());
    EXPECT_EQ(record->state, PlayerBattleData::STATE_NO_BATTLE);
    EXPECT_FALSE(record->battleResultPending());

    // Pairs of the enemy's faction number and the faction recorded for it: 0, 1 and 4 are kept as
    // they are, while 2, 6 and 8 become 5.
    const std::pair<int, int> factions[] = {{0, 0}, {1, 1}, {2, 5}, {4, 4}, {6, 5}, {8, 5}};
    for (const auto& [faction, recorded] : factions) {
        enemy->factionNumber = faction;
        setup();
        EXPECT_EQ(record->enemy_faction, recorded) << faction;
        record->battleResultHandled();
    }
    setup();
    // The middle is the mean of both places: (100 + 300) / 2 = 200 and (200 + 400) / 2 = 300.
    EXPECT_DOUBLE_EQ(record->middle_position->x, 200);
    EXPECT_DOUBLE_EQ(record->middle_position->y, 300);
}

TEST_F(Encounter, AnAvertedEncounterEndsWithoutALoser) {
    setup();
    record->battleAverted();
    EXPECT_EQ(record->state, PlayerBattleData::STATE_BATTLE_DONE);
    EXPECT_EQ(record->outcome, PlayerBattleData::OUTCOME_PLAYER_SURVIVED);
    EXPECT_FALSE(record->loser_overlays);
    EXPECT_EQ(enemy->battle_cooldown, 200);
    // An encounter that never came to a fight still leaves a result pending until
    // battleResultHandled is called.
    EXPECT_TRUE(record->battleResultPending());
    record->battleResultHandled();
    EXPECT_EQ(record->state, PlayerBattleData::STATE_NO_BATTLE);
}

TEST_F(Encounter, TheWinnerLeavesTheLosersWreckOnTheMap) {
    setup();
    record->battleStarted();
    EXPECT_TRUE(enemy->in_battle);
    // If this call took effect, the later win would remove the new icon and leave the enemy marked
    // as in battle.
    record->setupBattle(galaxy::NpcShipIcon::create(), ours, theirs, ourPlace, theirPlace, {});
    EXPECT_EQ(record->galaxy_icon, enemy) << "a battle under way keeps its encounter";
    record->battleEnded(PlayerBattleData::OUTCOME_PLAYER_WON);
    EXPECT_EQ(record->loser_overlays, theirs);
    EXPECT_EQ(record->loser_positions, theirPlace);
    EXPECT_TRUE(enemy->_removed);
    EXPECT_FALSE(enemy->in_battle);

    // The next two rounds reuse the enemy already removed and look only at the loser: the player's
    // own overlays when destroyed, none when the player fled.
    record->battleResultHandled();
    setup();
    record->battleStarted();
    record->battleEnded(PlayerBattleData::OUTCOME_PLAYER_DESTROYED);
    EXPECT_EQ(record->loser_overlays, ours);
    record->battleResultHandled();
    setup();
    record->battleStarted();
    record->battleEnded(PlayerBattleData::OUTCOME_PLAYER_FLED);
    EXPECT_FALSE(record->loser_overlays);
}

TEST_F(Encounter, ANegotiationClosedWithoutOutcomeGivesWayToTheNextEncounter) {
    setup();
    auto next = galaxy::NpcShipIcon::create();
    // Until battleStarted is called, a second set-up replaces the first, and the outcome then acts
    // on the new icon alone.
    record->setupBattle(next, ours, theirs, at(0, 0), at(50, 0), {});
    EXPECT_EQ(record->galaxy_icon, next);
    record->battleStarted();
    record->battleEnded(PlayerBattleData::OUTCOME_PLAYER_WON);
    EXPECT_FALSE(enemy->_removed) << "the ship first met stays on the map";
    EXPECT_TRUE(next->_removed);
}

TEST_F(Encounter, WithoutTheMapsActsTheRecordStillRunsAndLeavesTheShipAlone) {
    definitions::EncounterShipActs::install(nullptr);
    // With the acts installed a 0 would be recorded as 0, so the 5 below shows that the number was
    // not read.
    enemy->factionNumber = 0;
    setup();
    EXPECT_EQ(record->enemy_faction, 5) << "a ship the record cannot read flies for the traders";
    record->battleStarted();
    EXPECT_FALSE(enemy->in_battle);
    record->battleEnded(PlayerBattleData::OUTCOME_PLAYER_WON);
    EXPECT_EQ(enemy->battle_cooldown, 0);
    EXPECT_TRUE(enemy->_removed) << "the loser's ship still leaves the map";
    // The installed acts are static and outlast this test, so they are put back for the rest of it
    // and for the tests that follow.
    galaxy::NpcShipEncounterActs::install();

    record->battleResultHandled();
    auto plain = qor::game::Entity::create();
    record->setupBattle(plain, ours, theirs, ourPlace, theirPlace, {});
    EXPECT_EQ(record->enemy_faction, 5) << "an entity that is no captain's ship";
    record->battleStarted();
    record->battleEnded(PlayerBattleData::OUTCOME_PLAYER_FLED);
    EXPECT_EQ(record->state, PlayerBattleData::STATE_BATTLE_DONE);
}
