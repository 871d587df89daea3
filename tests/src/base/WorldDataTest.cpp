// The world state: when it is built and what it loads, the timed-data store, world ticks
// and the faction records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/WorldData.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "support/DataFolder.h"

using base::WorldData;

namespace {

// Table names in the order their loaders ran. It lives outside the fixture because the recording
// loaders are free functions with no access to a test object.
std::vector<std::string> loaded;
bool worldSeenWhileLoading = true;

// A loader takes no arguments, so its table number is a template argument: record<2> appends
// "quests". The flag is combined with its earlier value, so a single loader that runs without a
// singleton turns it false and later ones cannot hide that.
template <int N> void record() {
    static const char* const names[] = {"items", "ships", "quests", "events", "sabotage"};
    loaded.push_back(names[N]);
    worldSeenWhileLoading = worldSeenWhileLoading && WorldData::_singleton;
}

// Replaces the registered table loaders by ones that record their turn, and puts the real
// ones back afterwards.
class WorldLoading : public ::testing::Test {
protected:
    support::DataFolder data;
    WorldData::TableLoader saved[WorldData::TABLE_COUNT];
    void SetUp() override {
        // The list outlives each test, so names recorded by an earlier one must go first.
        loaded.clear();
        // The position is the table number, and the loop below runs to TABLE_COUNT. A new table
        // therefore needs an entry here and a name in record().
        const WorldData::TableLoader recorders[] = {record<0>, record<1>, record<2>, record<3>, record<4>};
        for (int t = 0; t < WorldData::TABLE_COUNT; ++t) {
            // The real loader must be fetched before it is replaced, or TearDown would put the
            // recorder back.
            saved[t] = WorldData::tableLoader(static_cast<WorldData::Table>(t));
            WorldData::setTableLoader(static_cast<WorldData::Table>(t), recorders[t]);
        }
    }
    // The registered loaders are shared beyond this fixture, so tests that run later would
    // otherwise get the recorders.
    void TearDown() override {
        for (int t = 0; t < WorldData::TABLE_COUNT; ++t)
            WorldData::setTableLoader(static_cast<WorldData::Table>(t), saved[t]);
    }
};

}  // namespace

// The first request must come while loadDone is still false. It returns null and runs no loader;
// the first request after the flag is set builds the world and loads the five tables in order.
TEST_F(WorldLoading, NoWorldBeforeLoadingThenOneBuiltOnce) {
    EXPECT_EQ(WorldData::getSingleton(), nullptr);
    EXPECT_TRUE(loaded.empty()) << "nothing loads before the start-up loader allows it";

    WorldData::loadDone = true;
    auto world = WorldData::getSingleton();
    ASSERT_TRUE(world);
    EXPECT_EQ(loaded, (std::vector<std::string>{"items", "ships", "quests", "events", "sabotage"}));
    EXPECT_TRUE(worldSeenWhileLoading) << "the singleton is set before the tables load";
    EXPECT_TRUE(world->player);
    EXPECT_TRUE(world->player_battle_data);
    ASSERT_TRUE(world->definition);
    EXPECT_EQ(world->definition->galaxies.size(), 1u);
    EXPECT_EQ(world->ticks, 0);

    // The same pointer comes back, and the list still holds five names, so the second request
    // neither rebuilt nor reloaded.
    EXPECT_EQ(WorldData::getSingleton(), world);
    EXPECT_EQ(loaded.size(), 5u) << "later calls load nothing";
}

TEST_F(WorldLoading, NineFactionsNamedFromTheQuotes) {
    // Written before the world is requested, because the faction texts are read while it is built.
    data.write("quotes.dat",
               "[factions]\ndefault=Unknown\nname1=Confederacy\nshortname1=confederacy\ndescription1=Old order\n"
               "name3=Koth\nname9=Neutral\n");
    WorldData::loadDone = true;
    auto world = WorldData::getSingleton();
    ASSERT_EQ(world->factions.size(), 9u);
    // Numbers start at 0 while the keys in the quotes start at 1: name1 belongs to faction 0,
    // name3 to faction 2 and name9 to faction 8.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(world->factions[static_cast<std::size_t>(i)]->number, i);
    EXPECT_EQ(world->factions[0]->name, "Confederacy");
    EXPECT_EQ(world->factions[0]->shortName, "confederacy");
    EXPECT_EQ(world->factions[0]->description, "Old order");
    EXPECT_EQ(world->factions[2]->name, "Koth");
    EXPECT_EQ(world->factions[2]->shortName, "Unknown") << "a missing key gives the section's default";
    EXPECT_EQ(world->factions[8]->name, "Neutral");
    // Valid numbers are 0 to 8; a number just outside either end gives null.
    EXPECT_EQ(world->getFaction(9), nullptr);
    EXPECT_EQ(world->getFaction(-1), nullptr);
}

// The "Unknown" fallback comes from the section's own default key, so without the quotes the texts
// are empty. All nine factions are still made and numbered.
TEST_F(WorldLoading, WithoutQuotesTheFactionsHaveEmptyTexts) {
    WorldData::loadDone = true;
    auto world = WorldData::getSingleton();
    ASSERT_EQ(world->factions.size(), 9u);
    EXPECT_EQ(world->factions[4]->name, "");
    EXPECT_EQ(world->factions[4]->number, 4);
}

TEST(WorldData, TimedValuesLastWhileYoungerThanTheirLimit) {
    // A world made directly runs at whatever tick the test sets, without the singleton or its
    // loaders.
    WorldData world;
    world.setTimedData("prices", core::Dynamic(7));
    EXPECT_EQ(world.getTimedData("prices", 6000), core::Dynamic(7)) << "at age 0";
    world.ticks = 5999;
    EXPECT_EQ(world.getTimedData("prices", 6000), core::Dynamic(7));
    // The limit itself is already too old: a value stored at tick 0 with limit 6000 is returned at
    // 5999 and gives null at 6000. That read does not delete the entry, which the following checks
    // still find.
    world.ticks = 6000;
    EXPECT_TRUE(world.getTimedData("prices", 6000).isNull());
    EXPECT_EQ(world.referenceTimedData("prices"), core::Dynamic(7)) << "kept however old";
    EXPECT_EQ(world.timedDataAge("prices"), 6000);
    world.ticks = 29999;
    EXPECT_EQ(world.getTimedData("prices"), core::Dynamic(7)) << "the default limit is 30000";
    world.ticks = 30000;
    EXPECT_TRUE(world.getTimedData("prices").isNull());

    world.setTimedData("prices", core::Dynamic(8));
    EXPECT_EQ(world.timedDataAge("prices"), 0) << "storing again restarts the age";
    // The value was stored again at tick 30000, so its age of 0 is below even a limit of 1.
    EXPECT_EQ(world.getTimedData("prices", 1), core::Dynamic(8));
}

// A stored null and a missing key both read as null, so only timedDataExists and timedDataAge tell
// them apart.
TEST(WorldData, NullIsStoredAndAnAbsentKeyIsNoError) {
    WorldData world;
    world.ticks = 10;
    world.setTimedData("hunted", core::Dynamic());
    // Stored at tick 10 and read at tick 15, which gives the age of 5 expected below.
    world.ticks = 15;
    EXPECT_TRUE(world.timedDataExists("hunted"));
    EXPECT_EQ(world.timedDataAge("hunted"), 5);
    EXPECT_TRUE(world.getTimedData("hunted").isNull());
    EXPECT_TRUE(world.referenceTimedData("hunted").isNull());

    EXPECT_FALSE(world.timedDataExists("absent"));
    // -1 marks a missing key, since 0 is the real age of a value stored in the current tick.
    EXPECT_EQ(world.timedDataAge("absent"), -1);
    EXPECT_TRUE(world.referenceTimedData("absent").isNull());
    world.removeTimedData("absent");
    // Removing the absent key leaves the one stored entry, "hunted", in place.
    EXPECT_EQ(world.timedDataStore.size(), 1u);
    world.removeTimedData("hunted");
    EXPECT_FALSE(world.timedDataExists("hunted"));
}

TEST(WorldData, EachUpdateIsOneWorldTick) {
    WorldData world;
    world.update();
    world.update();
    EXPECT_EQ(world.ticks, 2);
    // After two updates ticks has grown to 2 while delta is still 1, so delta is the step of one
    // update and not a sum.
    EXPECT_EQ(world.delta, 1);
}
