// The game's own "quotes.dat": the sections the world state reads.

#include <gtest/gtest.h>

#include <string>

#include "base/WorldData.h"
#include "definitions/factions/FactionDefinition.h"
#include "platform/Files.h"

// Points the data folder at the source tree's own data and reads the factions through the world
// singleton, checking that each one stands at the index of its number and has its texts.
TEST(RealQuotes, NineFactionsInNumberOrder) {
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    base::WorldData::loadDone = true;
    auto world = base::WorldData::getSingleton();
    const char* shortNames[] = {"confederacy", "pirates",  "koth",        "brotherhood", "tricorp",
                                "traders",     "hunters",  "rustbackers", "neutral"};
    // An assertion rather than an expectation, because the loop below indexes positions 0 to 8.
    ASSERT_EQ(world->factions.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        const auto& faction = *world->factions[i];
        EXPECT_EQ(faction.shortName, shortNames[i]);
        EXPECT_FALSE(faction.name.empty());
        EXPECT_FALSE(faction.description.empty());
    }
    EXPECT_EQ(world->factions[definitions::factions::FactionDefinition::FACTION_BOUNTY_HUNTERS]->name,
              "The Bounty Hunters");
    platform::Files::reset();
}
