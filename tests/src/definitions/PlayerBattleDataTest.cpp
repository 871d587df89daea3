// The player's encounter record: its states, and where the battle's loot drifts.

#include <gtest/gtest.h>

#include <cmath>

#include "core/PlainRandom.h"
#include "definitions/PlayerBattleData.h"
#include "galaxy/LootDestination.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/TradeLane.h"
#include "qor/tools/Point.h"

using definitions::PlayerBattleData;
using qor::tools::Point;

namespace {

PlayerBattleData::Points at(double x, double y) {
    return std::make_shared<std::vector<std::shared_ptr<Point>>>(1, Point::create(x, y));
}

PlayerBattleData::Texts named(const std::string& overlay) {
    return std::make_shared<std::vector<std::string>>(1, overlay);
}

std::shared_ptr<galaxy::TradeLane> lane(double ax, double ay, double bx, double by, bool dangerous = false) {
    auto l = galaxy::TradeLane::create();
    l->planetA = galaxy::PlanetIcon::create();
    l->planetA->position = Point::create(ax, ay);
    l->planetB = galaxy::PlanetIcon::create();
    l->planetB->position = Point::create(bx, by);
    l->isDangerous = dangerous;
    return l;
}

class Encounter : public ::testing::Test {
protected:
    std::shared_ptr<PlayerBattleData> record = PlayerBattleData::create();
    std::shared_ptr<galaxy::NpcShipIcon> enemy = galaxy::NpcShipIcon::create();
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
    record->addLootDestination();
    EXPECT_EQ(record->state, PlayerBattleData::STATE_NO_BATTLE);
    EXPECT_FALSE(record->battleResultPending());

    const std::pair<int, int> factions[] = {{0, 0}, {1, 1}, {2, 5}, {4, 4}, {6, 5}, {8, 5}};
    for (const auto& [faction, recorded] : factions) {
        enemy->factionNumber = faction;
        setup();
        EXPECT_EQ(record->enemy_faction, recorded) << faction;
        record->battleResultHandled();
    }
    setup();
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
    EXPECT_TRUE(record->battleResultPending());
    record->battleResultHandled();
    EXPECT_EQ(record->state, PlayerBattleData::STATE_NO_BATTLE);
}

TEST_F(Encounter, TheWinnerLeavesTheLosersWreckOnTheMap) {
    setup();
    record->battleStarted();
    EXPECT_TRUE(enemy->in_battle);
    record->setupBattle(galaxy::NpcShipIcon::create(), ours, theirs, ourPlace, theirPlace, {});
    EXPECT_EQ(record->galaxy_icon, enemy) << "a battle under way keeps its encounter";
    record->battleEnded(PlayerBattleData::OUTCOME_PLAYER_WON);
    EXPECT_EQ(record->loser_overlays, theirs);
    EXPECT_EQ(record->loser_positions, theirPlace);
    EXPECT_TRUE(enemy->_removed);
    EXPECT_FALSE(enemy->in_battle);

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
    record->setupBattle(next, ours, theirs, at(0, 0), at(50, 0), {});
    EXPECT_EQ(record->galaxy_icon, next);
    record->battleStarted();
    record->battleEnded(PlayerBattleData::OUTCOME_PLAYER_WON);
    EXPECT_FALSE(enemy->_removed) << "the ship first met stays on the map";
    EXPECT_TRUE(next->_removed);
}

TEST_F(Encounter, LootDriftsToTheNearestSafeLaneCrossedFarEnough) {
    // The middle is the origin; draws of 1 send the far point out along the diagonal.
    ourPlace = at(-100, -100);
    theirPlace = at(100, 100);
    const auto crossedAt = [](double along) {  // a lane across the diagonal at that distance
        const double d = along / std::sqrt(2.0);
        return lane(d - 500, d + 500, d + 500, d - 500);
    };
    const auto nearest = crossedAt(400), farther = crossedAt(600), tooNear = crossedAt(80);
    const auto danger = lane(0, 1000, 1000, 0, true);
    setup({farther, danger, tooNear, nearest, lane(0, 0, 10, 10)});
    core::PlainRandom::script(std::vector<double>(3 * 12, 1.0));
    for (int i = 0; i < 12; ++i) record->addLootDestination();
    ASSERT_EQ(record->loot_destinations->size(), 11u);
    const auto& first = *record->loot_destinations->front();
    EXPECT_EQ(first.trade_lane, nearest);
    EXPECT_NEAR(Point::distance(*first.point, *record->middle_position), 400, 1e-6);

    record->battleResultHandled();
    setup({danger});
    core::PlainRandom::script({1.0, 1.0, 0.0});
    record->addLootDestination();
    const auto& open = *record->loot_destinations->front();
    EXPECT_FALSE(open.trade_lane);
    EXPECT_NEAR(open.point->x, 1500 / std::sqrt(2.0), 1e-6) << "the far point itself, from the map's origin";
}
