// A faction's attitude toward the player comes from the player's record at the moment of
// asking.

#include <gtest/gtest.h>

#include "base/WorldData.h"
#include "core/Object.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"

using definitions::factions::FactionDefinition;

// Checks that a faction's affiliation and aggressiveness are looked up, by the faction's number,
// in the player that the WorldData singleton holds. A test that needs a world installs it in
// base::WorldData::_singleton before asking, and nothing puts the old value back, so the table
// test clears the singleton for each of its cases. The last test needs no world: it reads the
// numbers by name.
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
    // Numbers 0 to 8 each have an entry, so the neutral faction at 8 has one as well.
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(world->player->factionAggressive[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(tricorp.treatAggressively());
    // Entry 4 is the one tricorp reads. It changes after the first question, so an answer
    // remembered by the definition would fail the next line.
    world->player->factionAggressive[4] = true;
    EXPECT_TRUE(tricorp.treatAggressively());
}

TEST(Faction, WithoutAPlayerOrAnEntryAFactionIsUnfriendlyButNotMarked) {
    FactionDefinition pirates, stranger;
    pirates.number = FactionDefinition::FACTION_PIRATES;
    stranger.number = 12;
    struct Case {
        const char* what;
        bool world, player;
        FactionDefinition* faction;
    } cases[] = {
        {"no world", false, false, &pirates},
        {"no player", true, false, &pirates},
        {"a number past the player's lists", true, true, &stranger},
    };
    for (const auto& c : cases) {
        base::WorldData::_singleton = nullptr;
        if (c.world) {
            base::WorldData::_singleton = std::make_shared<base::WorldData>();
            if (c.player) base::WorldData::_singleton->player = std::make_shared<definitions::character::PlayerDefinition>();
        }
        EXPECT_DOUBLE_EQ(c.faction->affiliation(), 0) << c.what;
        EXPECT_FALSE(c.faction->treatAggressively()) << c.what;
    }
    // A profile whose lists were cut short.
    base::WorldData::_singleton->player->factionAggressive.resize(2);
    // Number 4 now lies past the two entries left and reads as not marked. The affiliations are a
    // separate list of the player, still whole, so 0.8 is found.
    FactionDefinition tricorp;
    tricorp.number = FactionDefinition::FACTION_TRICORP;
    EXPECT_FALSE(tricorp.treatAggressively());
    EXPECT_DOUBLE_EQ(tricorp.affiliation(), 0.8);
}

TEST(Faction, TheNumbersAreReadableByName) {
    FactionDefinition f;
    EXPECT_EQ(core::getField(f, "factionsCount"), core::Dynamic(8)) << "the neutral faction lies outside the count";
    EXPECT_EQ(core::getField(f, "FACTION_NEUTRAL"), core::Dynamic(8));
    EXPECT_EQ(core::getField(f, "FACTION_BOUNTY_HUNTERS"), core::Dynamic(6));
}
