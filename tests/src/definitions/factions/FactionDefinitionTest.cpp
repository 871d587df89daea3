// A faction's attitude toward the player comes from the player's record at the moment of
// asking.

#include <gtest/gtest.h>

#include "base/WorldData.h"
#include "core/Object.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"

using definitions::factions::FactionDefinition;

TEST(Faction, StandingAndAggressionAreThePlayers) {
    auto world = std::make_shared<base::WorldData>();
    world->player = std::make_shared<definitions::character::PlayerDefinition>();
    base::WorldData::_singleton = world;
    FactionDefinition pirates, neutral, tricorp;
    pirates.number = FactionDefinition::FACTION_PIRATES;
    neutral.number = FactionDefinition::FACTION_NEUTRAL;
    tricorp.number = FactionDefinition::FACTION_TRICORP;
    EXPECT_DOUBLE_EQ(pirates.affiliation(), 0.2);
    EXPECT_DOUBLE_EQ(neutral.affiliation(), 1.0);
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(world->player->factionAggressive[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(tricorp.treatAggressively());
    world->player->factionAggressive[4] = true;
    EXPECT_TRUE(tricorp.treatAggressively());
}

TEST(Faction, TheNumbersAreReadableByName) {
    FactionDefinition f;
    EXPECT_EQ(core::getField(f, "factionsCount"), core::Dynamic(8)) << "the neutral faction lies outside the count";
    EXPECT_EQ(core::getField(f, "FACTION_NEUTRAL"), core::Dynamic(8));
    EXPECT_EQ(core::getField(f, "FACTION_BOUNTY_HUNTERS"), core::Dynamic(6));
}
