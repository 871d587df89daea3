// The records find the running world through the world state's finders, and find none when
// no world stands or nothing was given.

#include <gtest/gtest.h>

#include "base/WorldData.h"
#include "definitions/GameWorld.h"
#include "definitions/character/PlayerDefinition.h"
#include "src/support/RunningWorld.h"

using definitions::GameWorld;

// The first four checks need a state where no world stands and loading is not done. Then even
// obtain gives null, and the ticks read as 0 instead of failing.
TEST(RecordsWorld, TheRecordsSeeTheWorldStateThatStands) {
    EXPECT_FALSE(GameWorld::running());
    EXPECT_FALSE(GameWorld::obtain()) << "no world is built before the start-up loading is done";
    EXPECT_FALSE(GameWorld::currentPlayer());
    EXPECT_EQ(GameWorld::currentTicks(), 0);

    const auto world = support::runningWorld();
    world->ticks = 40;
    EXPECT_EQ(GameWorld::running().get(), world.get());
    EXPECT_EQ(GameWorld::obtain().get(), world.get());
    EXPECT_EQ(GameWorld::currentPlayer(), world->player);
    EXPECT_EQ(GameWorld::currentTicks(), 40);

    auto other = std::make_shared<definitions::character::PlayerDefinition>();
    // The new player is set through the finder and read from the world itself, which shows that
    // both are the same object.
    GameWorld::running()->setPlayerRecord(other);
    EXPECT_EQ(world->player, other);
}

// A world stands throughout; with empty finders it simply cannot be reached.
TEST(RecordsWorld, WithoutFindersThereIsNoWorld) {
    support::runningWorld();
    const GameWorld::Finders given = GameWorld::installed();
    ASSERT_TRUE(given.running && given.obtain) << "start-up gives the world state's finders";
    GameWorld::install({});
    EXPECT_FALSE(GameWorld::running());
    EXPECT_FALSE(GameWorld::obtain());
    EXPECT_FALSE(GameWorld::currentPlayer());
    EXPECT_EQ(GameWorld::currentTicks(), 0);
    // The finders are shared by the whole program, so they are put back for the tests that follow.
    GameWorld::install(given);
    EXPECT_TRUE(GameWorld::running());
}
