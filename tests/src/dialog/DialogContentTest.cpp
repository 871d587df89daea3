// The game's own dialog files, backdrops and negotiation texts: every stage has a speaker
// the portrait table knows and a text, every record a stage names exists, every quote
// section the prompts read is there with its "default" and keyed by the factions' short
// names, the chance encounters have their texts, and the bar talks in each of the three acts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "core/Text.h"
#include "definitions/Quotes.h"
#include "definitions/character/PortraitNames.h"
#include "definitions/quest/DialogDefinition.h"
#include "platform/Files.h"
#include "qor/data/DataFile.h"
#include "qor/resource/FilePackage.h"
#include "qor/tools/ConfigFile.h"

namespace {

// These tests read the game's real data instead of a temporary folder. The data directory is a
// static setting, so TearDown() puts it back for the tests that follow.
class RealDialogs : public ::testing::Test {
protected:
    void SetUp() override { platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data"); }
    void TearDown() override { platform::Files::reset(); }
    // Counts the records of a config file, which gives the highest number that a stage may use to
    // name one of them.
    static std::size_t records(const char* file) {
        return qor::tools::ConfigFile::create(qor::resource::FilePackage::getFile(file))->getHash().size();
    }
};

}  // namespace

TEST_F(RealDialogs, EveryStageHasAKnownSpeakerATextAndRecordsThatExist) {
    const std::size_t scenes = records("scenes.dat");
    const std::size_t ports = records("trade.dat");
    ASSERT_GE(scenes, 1u);
    const auto speakers = definitions::character::PortraitNames::get();
    for (const char* file : {"dialog_derader.dat", "dialog_galili.dat"}) {
        const auto root = definitions::quest::DialogDefinition::getFile(file)->df;
        ASSERT_TRUE(root);
        ASSERT_FALSE(root->children.empty()) << file;
        // A dialog is asked for by position but named by number, so the two have to agree: the one
        // at position 0 must be "Dialog0001". A gap or a swap in the file would shift the dialogs
        // after it.
        for (std::size_t d = 0; d < root->children.size(); ++d) {
            const auto& dialog = *root->children[d];
            std::string expected = std::to_string(d + 1);
            // Pads to four digits, so 12 becomes 0012. The min() keeps the unsigned subtraction
            // from wrapping round if a number ever has more than four.
            expected.insert(0, 4 - std::min<std::size_t>(4, expected.size()), '0');
            EXPECT_EQ(dialog.name, "Dialog" + expected) << file;
            EXPECT_FALSE(dialog.children.empty()) << file << " " << dialog.name;
            for (const auto& stage : dialog.children) {
                const std::string where = std::string(file) + " " + dialog.name + " " + stage->name;
                EXPECT_FALSE(stage->getString("text").empty()) << where;
                const std::string speaker = stage->getString("name");
                EXPECT_TRUE(speakers->count(speaker)) << where << ": " << speaker;
                // A backdrop is optional, and a stage without the key asks for no change. With the
                // key, the value must start with a number, or stoi() throws and the test fails.
                if (stage->values->exists("backing")) {
                    const int backing = std::stoi(stage->getString("backing"));
                    // From 100 on, the rest is a record of the ports: 103 is the third. Below that
                    // it is a scene. Records count from 1, so a number equal to the count is still
                    // valid, and 0 clears the backdrop.
                    if (backing >= 100)
                        EXPECT_LE(static_cast<std::size_t>(backing - 100), ports) << where;
                    else
                        EXPECT_LE(static_cast<std::size_t>(backing), scenes) << where;
                }
            }
        }
    }
}

TEST_F(RealDialogs, TheCampaignOpensWithHardgroveAndDeraderAChoiceAndABackdrop) {
    const auto root = definitions::quest::DialogDefinition::getFile("dialog_derader.dat")->df;
    const auto& opening = *root->children.at(0);
    bool hardgrove = false, derader = false, choice = false, backdrop = false;
    // The four finds are gathered over the whole opening, so they may sit in different stages and
    // in whatever order.
    for (const auto& stage : opening.children) {
        hardgrove |= stage->getString("name") == "Hardgrove";
        derader |= stage->getString("name") == "Derader";
        choice |= stage->values->exists("choice1");
        backdrop |= stage->values->exists("backing");
    }
    EXPECT_TRUE(hardgrove && derader && choice && backdrop);
}

TEST_F(RealDialogs, TheNegotiationAndPromptTextsAreThereWithTheirDefaults) {
    const auto quotes = definitions::Quotes::getSingleton();
    for (const char* section :
         {"bribing", "extortfailed", "begsuccessful", "begunsuccessful", "bribesuccessful", "bribeunsuccessful",
          "demandmoneysuccessful", "demandmoneyunsuccessful", "demandleavesuccessful", "demandleaveunsuccessful",
          "won", "honor", "prompttitles"}) {
        EXPECT_FALSE(quotes->get(section, "default").empty()) << section;
        // Prompts also ask with an empty key, so that way of reading is checked next to the named
        // one.
        EXPECT_FALSE(quotes->get(section, "").empty()) << section << ": the empty entry falls back";
    }
    // The price is put in where $X stands; without it the captain would demand money and not say
    // how much.
    EXPECT_NE(quotes->get("bribing", "pirates").find("$X"), std::string::npos);
    for (const char* key : {"won", "lost", "beg"}) EXPECT_FALSE(quotes->get("honor", key).empty()) << key;
    // Five kinds of bar talk in three acts make fifteen sections, each named by kind, campaign and
    // act.
    for (int act = 1; act <= 3; ++act)
        for (const char* bar : {"bar_gossip", "bar_drunk", "bar_reallydrunk", "bar_meaningful", "bar_commodity"}) {
            const std::string section = std::string(bar) + "_derader_" + std::to_string(act);
            EXPECT_FALSE(quotes->get(section, "").empty()) << section;
        }
}

TEST_F(RealDialogs, FactionTextsAreKeyedByTheLowerCaseShortNamesAndTheChanceTextsAreThere) {
    const auto quotes = definitions::Quotes::getSingleton();
    // Starts with the two keys that belong to no faction: the fallback text, and the section's own
    // name, which is stored in the record beside its texts.
    std::set<std::string> keys{"default", "name"};
    std::set<std::string> fullNames;  // a beacon's trap is told under the caller's faction name
    for (int n = 1; n <= 9; ++n) {
        const std::string shortName = quotes->get("factions", "shortname" + std::to_string(n));
        EXPECT_EQ(shortName, core::lowerCase(shortName));
        keys.insert(shortName);
        fullNames.insert(quotes->get("factions", "name" + std::to_string(n)));
    }
    // Two fixed keys and nine short names. If two factions shared a short name, the set would be
    // smaller and their texts could not be told apart.
    ASSERT_EQ(keys.size(), 11u) << "nine factions";
    // Looks at the records directly, because get() can fall back to "default" and would hide a key
    // that is missing. The result points into the quotes and is null when there is no such
    // section.
    const auto section = [&quotes](const std::string& name) -> const core::DynMap* {
        for (const auto& record : quotes->hashCollection)
            if (const auto* n = record->find("name"); n && n->str() == name) return record.get();
        return nullptr;
    };
    for (const char* name :
         {"won", "enemyescaped", "escaped", "bribing", "extortfailed", "bribesuccessful", "bribeunsuccessful",
          "begsuccessful", "begunsuccessful", "demandmoneysuccessful", "demandmoneyunsuccessful",
          "demandleavesuccessful", "demandleaveunsuccessful", "beingattacked", "occupation", "bountyhunted",
          "attacking"}) {
        const auto* record = section(name);
        ASSERT_TRUE(record) << name;
        EXPECT_TRUE(record->find("default")) << name;
        for (const auto& [key, value] : *record) {
            // A key may end in digits to hold several texts for one faction, so "pirates2" is
            // checked as "pirates". The loop tests for empty before back(), and the cast is there
            // because isdigit() must not be given a negative char.
            std::string faction = key;
            while (!faction.empty() && std::isdigit(static_cast<unsigned char>(faction.back()))) faction.pop_back();
            // Full faction names are accepted in this one section, and the key is compared whole,
            // with its digits still on.
            const bool trap = std::string(name) == "beingattacked" && fullNames.count(key);
            EXPECT_TRUE(keys.count(faction) || trap) << name << ": " << key;
        }
    }
    // An empty key means the section is read through the fallback, and an empty third field asks
    // for no placeholder. Two rows may check the same text, as "porttax" does for <PORT> and
    // <TAX>.
    struct Text {
        const char* section;
        const char* key;
        const char* holds;
    } texts[] = {
        {"itemfound", "spacetitle", ""},   {"itemfound", "deadtitle", ""},    {"itemfound", "space", ""},
        {"itemfound", "dead", ""},         {"trade", "galaxy", "<COST>"},     {"trade", "docked", "<COST>"},
        {"trade", "dead", "<COST>"},       {"extortion", "", "<RANSOM>"},     {"searched", "galaxy", "<FACTION>"},
        {"searched", "docked", ""},        {"spotted", "galaxytitle", ""},    {"spotted", "dockedtitle", ""},
        {"spotted", "galaxy", ""},         {"spotted", "docked", ""},         {"porttax", "porttax", "<PORT>"},
        {"porttax", "porttax", "<TAX>"},   {"sabotage_reasons", "reason_1", ""},
    };
    for (const auto& t : texts) {
        const auto* record = section(t.section);
        ASSERT_TRUE(record) << t.section;
        // A named key is taken from the record itself, so a missing one gives empty text and fails
        // below instead of being covered by the default.
        const auto* own = *t.key ? record->find(t.key) : nullptr;
        const std::string text = *t.key ? (own ? own->str() : "") : quotes->get(t.section, "");
        EXPECT_FALSE(text.empty()) << t.section << " " << t.key;
        // Searching for an empty string succeeds at position 0, so rows without a placeholder pass
        // here and rest on the check above.
        EXPECT_NE(text.find(t.holds), std::string::npos) << t.section << " " << t.key;
    }
}
