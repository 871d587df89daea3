// Captains met in flight: records of "characters.dat" serving factions, the name from a
// record and the face from the faction's list, and a faction that no record serves.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/GalaxyCharacter.h"
#include "base/GalaxyCharacters.h"
#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "platform/Files.h"
#include "support/DataFolder.h"
#include "support/Draws.h"

using base::GalaxyCharacters;

namespace {

// Faction 5 is served by two records, faction 4 by two, faction 1 by one, and the others by none.
// The spaces around the first names, the missing brackets and the level "x" are there to test how
// values are read.
const char* const kCharacters =
    "[raiders]\nnames=[ Ann Lee ,Bo Tan]\nportrait=[15, 17]\nfaction=[1, 5]\nlevellow=[3]\nlevelhigh=[x]\n"
    "[traders]\nnames=Cy Ode\nfaction=5\n"
    "[clerks]\nnames=[Di Ro]\nfaction=[4]\n"
    "[more clerks]\nnames=[Ed Fu, Flo Gi, Gus Ha]\nfaction=[4]\n";

class Characters : public ::testing::Test {
protected:
    support::DataFolder data;
    void SetUp() override { data.write("characters.dat", kCharacters); }
};

}  // namespace

TEST_F(Characters, RecordsReadAsLists) {
    const auto& all = GalaxyCharacters::getSingleton()->allCharacters;
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->names, (std::vector<std::string>{"Ann Lee", "Bo Tan"}));
    // Only the first of the two portraits is kept, as text.
    EXPECT_EQ(all[0]->portrait, "15");
    EXPECT_EQ(all[0]->factions, (std::vector<int>{1, 5}));
    EXPECT_EQ(all[0]->levelLow, 3);
    EXPECT_EQ(all[0]->levelHigh, 0) << "not a number";
    EXPECT_EQ(all[1]->names, std::vector<std::string>{"Cy Ode"}) << "no brackets: one name";
    EXPECT_TRUE(all[0]->factionValid(5));
    EXPECT_FALSE(all[0]->factionValid(4));
    EXPECT_EQ(GalaxyCharacters::parseArraySyntax(nullptr), std::vector<std::string>{});
}

TEST_F(Characters, ARecordServingTheFactionNamesTheCaptainAndTheFactionGivesTheFace) {
    const auto table = GalaxyCharacters::getSingleton();
    // Faction 5 is served by records 0 and 1: the second; portrait 29 (index 1 of ten);
    // then the only name.
    core::PlainRandom::script({support::drawForIndex(1, 2), support::drawForIndex(1, 10), 0.0});
    // The draws are used in the order record, portrait, name, and a change to that order would
    // shift every value scripted here.
    const auto captain = table->getCharacter(5, 7);
    ASSERT_TRUE(captain);
    EXPECT_EQ(captain->name, "Cy Ode");
    EXPECT_EQ(captain->portraitName, "portrait0029");
    EXPECT_EQ(captain->targetShipLevel, 7) << "the record's levels do not bound it";

    // Now the first record, the first portrait of the faction's list, and the second of the
    // record's two names.
    core::PlainRandom::script({support::drawForIndex(0, 2), 0.0, support::drawForIndex(1, 2)});
    const auto raider = table->getCharacter(5, 7);
    EXPECT_EQ(raider->name, "Bo Tan");
    EXPECT_NE(raider, captain);
    core::PlainRandom::script({});

    // Nothing is scripted for these factions, yet each must give one certain face. Factions 0, 2
    // and 3 have no record and the records of 4 list no portrait, so the face cannot come from a
    // record.
    const std::map<int, std::string> fixedFaces{{0, "portrait0035"}, {2, "portrait0022"}, {3, "portrait0026"},
                                                {4, "portrait0019"}};
    for (const auto& [faction, face] : fixedFaces) EXPECT_EQ(table->getCharacter(faction, 1)->portraitName, face);
}

TEST_F(Characters, TwoRecordsOfAFactionAreEachChosenAboutHalfTheTime) {
    const auto table = GalaxyCharacters::getSingleton();
    core::PlainRandom::seed(5);
    int fromTheSingleName = 0;
    for (int i = 0; i < 2000; ++i) fromTheSingleName += table->getCharacter(4, 1)->name == "Di Ro";
    // Were the choice made among all four names, "Di Ro" would come up about 500 times, not 1000.
    // The spread is about 22, so 120 is wide enough for chance and far too narrow for that
    // mistake.
    EXPECT_NEAR(fromTheSingleName, 1000, 120) << "however many names a record has";
}

TEST_F(Characters, AFactionNoRecordServesStillGetsACaptain) {
    const auto table = GalaxyCharacters::getSingleton();
    // 0, 8 and 27 are factions without a record here; 40 and -1 lie outside the range, and their
    // faces must come from the list of faction 8.
    for (int faction : {0, 8, 27, 40, -1}) {
        const auto captain = table->getCharacter(faction, 2);
        ASSERT_TRUE(captain) << faction;
        EXPECT_FALSE(captain->name.empty()) << faction;
        const auto& faces = GalaxyCharacters::portraitList(faction > 27 || faction < 0 ? 8 : faction);
        // "portrait" has 8 letters, so "portrait0029" leaves "0029", which stoi reads as 29.
        const int face = std::stoi(captain->portraitName.substr(8));
        EXPECT_NE(std::find(faces.begin(), faces.end(), face), faces.end()) << faction;
    }
    data.write("characters.dat", "");
    // The table in use was built from the earlier file; it has to be dropped before the empty one
    // can count.
    GalaxyCharacters::reset();
    const auto nobody = GalaxyCharacters::getSingleton()->getCharacter(1, 1);
    ASSERT_TRUE(nobody) << "an empty file still gives captains, without names";
    EXPECT_TRUE(nobody->name.empty());
}

TEST(RealCharacters, EveryFactionIsServedWithItsOwnRecord) {
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    base::WorldData::loadDone = true;
    const auto world = base::WorldData::getSingleton();
    const auto table = GalaxyCharacters::getSingleton();
    for (int faction = 0; faction < base::WorldData::FACTION_RECORDS; ++faction) {
        int serving = 0;
        // Each record that serves the faction adds 1, as true counts for 1.
        for (const auto& record : table->allCharacters) serving += record->factionValid(faction);
        EXPECT_GE(serving, 2) << "faction " << faction;
        const auto captain = table->getCharacter(faction, 3);
        EXPECT_FALSE(captain->name.empty());
        EXPECT_EQ(captain->faction, world->factions[static_cast<std::size_t>(faction)]);
    }
    // The data folder is set for the whole process, so it must be put back for later tests. The
    // checks above are all EXPECT, since a failed ASSERT would return before this line.
    platform::Files::reset();
}
