// One whole battle on the game's own data with a fixed seed, in which every kind of bay,
// gun and bridge weapon is used: the player's hull carries eight bays of eight kinds and the
// flare, bomb, laser-drone and emergency-repair devices; each bay is selected on the display
// and fired by holding the mouse over an enemy, the devices are clicked as they recharge, and
// two armed enemy ships fight back. Every munition and craft the game can make must take the
// field, and the battle must end. A busy frame goes to build/shots/parts.png.
//
// The same battle's hits and what they set off, tick by tick, must be those recorded in
// tests/fixtures/battle/all-parts-hits.txt: the damage search may be made faster, never
// different. A change to the battle's rules that changes the record on purpose records it
// anew: run the test with VELLUMAR_RECORD_BATTLE=1 and read the difference before keeping it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "AllPartsBattle.h"
#include "BattleTrace.h"

namespace battle_test {
namespace {

TEST_F(AllPartsBattle, EveryMunitionAndCraftTakesTheFieldAndTheBattleEnds) {
    ASSERT_EQ(qor::Machine::currentScene, battle);
    ASSERT_TRUE(battle->playerShip);
    gatherBaysAndDevices();
    ASSERT_EQ(bays.size(), 8u);
    ASSERT_GE(devices.size(), 4u);
    for (const auto& bay : bays) EXPECT_TRUE(bay->extraButton) << "each bay has its icon on the display";

    std::set<std::string> seen;
    std::set<std::size_t> launched;  // the bays that have fired
    double lowest = battle->playerShip->health;
    int busiest = 0, shots = 0, tick = 0;
    for (; tick < TICK_LIMIT && !battle->finish; ++tick) {
        playTick(tick);
        for (std::size_t i = 0; i < bays.size(); ++i)
            if (bays[i]->lastFired == 0) launched.insert(i);
        lowest = std::min(lowest, battle->playerShip->health);
        for (const auto& name : FLYING)
            if (!battle->entities->every(name)->empty()) seen.insert(name);
        const int now = flying();
        if (now > busiest * 5 / 4 && shots < 8 && tick > 200) {
            busiest = now;
            shots += 1;
            shot();
        }
    }
    mouse().handleMouseUp();
    for (std::size_t i = 0; i < bays.size(); ++i)
        EXPECT_TRUE(launched.count(i)) << bays[i]->definition->getClass().name() << " never fired";
    for (const auto& name : FLYING) EXPECT_TRUE(seen.count(name)) << name << " never took the field";
    EXPECT_TRUE(battle->finish) << "the battle was still on after " << tick << " ticks";
    EXPECT_EQ(world->player_battle_data->outcome, definitions::PlayerBattleData::OUTCOME_PLAYER_WON);
    EXPECT_LT(lowest, battle->playerShip->totalHealth) << "the enemies fought back";
    EXPECT_GT(shots, 0);
}

TEST_F(AllPartsBattle, ItsHitsAndTheirEffectsAreThoseRecorded) {
    ASSERT_TRUE(battle->playerShip);
    gatherBaysAndDevices();
    ASSERT_EQ(bays.size(), 8u);
    battle_test::BattleTrace trace;
    for (int tick = 0; tick < RECORDED_TICKS && !battle->finish; ++tick) {
        playTick(tick);
        trace.record(tick, *battle->entities);
    }
    mouse().handleMouseUp();

    const std::string path = std::string(VELLUMAR_FIXTURES) + "/battle/all-parts-hits.txt";
    if (std::getenv("VELLUMAR_RECORD_BATTLE")) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << trace.text();
        GTEST_SKIP() << "recorded " << path;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no record at " << path;
    std::stringstream recorded;
    recorded << in.rdbuf();
    if (recorded.str() == trace.text()) return;
    // The first line that differs, and the whole run beside the record for a diff.
    std::istringstream want(recorded.str()), got(trace.text());
    std::string a, b;
    int number = 1;
    while (std::getline(want, a) && std::getline(got, b) && a == b) ++number;
    const std::string actual = std::string(VELLUMAR_SOURCE_DIR) + "/build/shots/all-parts-hits.txt";
    std::filesystem::create_directories(std::filesystem::path(actual).parent_path());
    std::ofstream(actual, std::ios::binary) << trace.text();
    ADD_FAILURE() << "line " << number << " of the record: \"" << a << "\", this run: \"" << b << "\" (the run is in "
                  << actual << ")";
}

}  // namespace
}  // namespace battle_test
