// The player's records of infected goods traded at each dock, and their marks.

#include <gtest/gtest.h>

#include "definitions/event/PlagueRecord.h"
#include "definitions/world/DockLocationDefinition.h"
#include "src/support/RunningWorld.h"

using definitions::world::DockLocationDefinition;

// Trading the same good at the same dock again updates the record already held: its flags add up,
// so the later sale leaves bought set. Another dock gets a record of its own, which is why three
// trades leave two records.
TEST(PlagueRecords, OneRecordPerDockAndGoodWhoseFlagsStaySet) {
    auto world = support::runningWorld();
    auto& player = *world->player;
    auto here = std::make_shared<DockLocationDefinition>(), there = std::make_shared<DockLocationDefinition>();
    // A player without records answers null and false here rather than failing.
    EXPECT_EQ(player.getPlaguedCommoditiesSoldAtDock(here), nullptr);
    EXPECT_FALSE(player.isPlagueLocationMarked(here));

    world->ticks = 100;
    player.addPlagueRecord(here, "food", true, false);
    // The age of a record is the tick of its latest trade, not a duration: it reads 250
    // afterwards, neither 100 nor 150.
    world->ticks = 250;
    player.addPlagueRecord(here, "food", false, true);
    player.addPlagueRecord(there, "food", true, false);
    ASSERT_EQ(player.plagueHistory->size(), 2u);
    const auto& record = *player.plagueHistory->front();
    EXPECT_TRUE(record.bought);
    EXPECT_TRUE(record.sold);
    EXPECT_EQ(record.age, 250);

    auto atHere = player.getPlaguedCommoditiesSoldAtDock(here);
    ASSERT_TRUE(atHere);
    EXPECT_EQ(atHere->size(), 1u);
    EXPECT_EQ(player.getPlaguedCommoditiesSoldAtDock(std::make_shared<DockLocationDefinition>()), nullptr)
        << "none, not an empty list";
}

TEST(PlagueRecords, MarksGoWithTheRecordsWhenTheyExpire) {
    auto world = support::runningWorld();
    auto& player = *world->player;
    auto dock = std::make_shared<DockLocationDefinition>();
    // The mark lives with the dock's records, so marking before the first trade leaves nothing
    // behind for the later one to pick up.
    player.markPlagueLocation(dock);
    EXPECT_FALSE(player.isPlagueLocationMarked(dock)) << "nothing to mark";
    player.addPlagueRecord(dock, "water", true, false);
    player.markPlagueLocation(dock);
    EXPECT_TRUE(player.isPlagueLocationMarked(dock));

    // Expiry needs more than 12000 ticks: at 12000 the record stays, at 12001 it goes and takes
    // the mark with it. The history is then an empty list, not null.
    world->ticks = 12000;
    player.updatePlagueRecords();
    EXPECT_EQ(player.plagueHistory->size(), 1u) << "a record exactly 12000 ticks old stays";
    world->ticks = 12001;
    player.updatePlagueRecords();
    EXPECT_TRUE(player.plagueHistory->empty());
    EXPECT_FALSE(player.isPlagueLocationMarked(dock));
}
