// The game's own dialog files, backdrops and negotiation texts: every stage has a speaker
// the portrait table knows and a text, every record a stage names exists, and every quote
// section the prompts read is there with its "default".

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/PortraitNames.h"
#include "base/Quotes.h"
#include "definitions/quest/DialogDefinition.h"
#include "platform/Files.h"
#include "qor/data/DataFile.h"
#include "qor/resource/FilePackage.h"
#include "qor/tools/ConfigFile.h"

namespace {

class RealDialogs : public ::testing::Test {
protected:
    void SetUp() override { platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data"); }
    void TearDown() override { platform::Files::reset(); }
    static std::size_t records(const char* file) {
        return qor::tools::ConfigFile::create(qor::resource::FilePackage::getFile(file))->getHash().size();
    }
};

}  // namespace

TEST_F(RealDialogs, EveryStageHasAKnownSpeakerATextAndRecordsThatExist) {
    const std::size_t scenes = records("scenes.dat");
    const std::size_t ports = records("trade.dat");
    ASSERT_GE(scenes, 1u);
    const auto speakers = base::PortraitNames::get();
    for (const char* file : {"dialog_derader.dat", "dialog_galili.dat"}) {
        const auto root = definitions::quest::DialogDefinition::getFile(file)->df;
        ASSERT_TRUE(root);
        ASSERT_FALSE(root->children.empty()) << file;
        for (std::size_t d = 0; d < root->children.size(); ++d) {
            const auto& dialog = *root->children[d];
            std::string expected = std::to_string(d + 1);
            expected.insert(0, 4 - std::min<std::size_t>(4, expected.size()), '0');
            EXPECT_EQ(dialog.name, "Dialog" + expected) << file;
            EXPECT_FALSE(dialog.children.empty()) << file << " " << dialog.name;
            for (const auto& stage : dialog.children) {
                const std::string where = std::string(file) + " " + dialog.name + " " + stage->name;
                EXPECT_FALSE(stage->getString("text").empty()) << where;
                const std::string speaker = stage->getString("name");
                EXPECT_TRUE(speakers->count(speaker)) << where << ": " << speaker;
                if (stage->values->exists("backing")) {
                    const int backing = std::stoi(stage->getString("backing"));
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
    for (const auto& stage : opening.children) {
        hardgrove |= stage->getString("name") == "Hardgrove";
        derader |= stage->getString("name") == "Derader";
        choice |= stage->values->exists("choice1");
        backdrop |= stage->values->exists("backing");
    }
    EXPECT_TRUE(hardgrove && derader && choice && backdrop);
}

TEST_F(RealDialogs, TheNegotiationAndPromptTextsAreThereWithTheirDefaults) {
    const auto quotes = base::Quotes::getSingleton();
    for (const char* section :
         {"bribing", "extortfailed", "begsuccessful", "begunsuccessful", "bribesuccessful", "bribeunsuccessful",
          "demandmoneysuccessful", "demandmoneyunsuccessful", "demandleavesuccessful", "demandleaveunsuccessful",
          "won", "honor", "prompttitles"}) {
        EXPECT_FALSE(quotes->get(section, "default").empty()) << section;
        EXPECT_FALSE(quotes->get(section, "").empty()) << section << ": the empty entry falls back";
    }
    EXPECT_NE(quotes->get("bribing", "pirates").find("$X"), std::string::npos);
    for (const char* key : {"won", "lost", "beg"}) EXPECT_FALSE(quotes->get("honor", key).empty()) << key;
    for (int act = 1; act <= 3; ++act)
        for (const char* bar : {"bar_gossip", "bar_drunk", "bar_reallydrunk", "bar_meaningful", "bar_commodity"}) {
            const std::string section = std::string(bar) + "_derader_" + std::to_string(act);
            EXPECT_FALSE(quotes->get(section, "").empty()) << section;
        }
}
