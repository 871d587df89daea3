// A quest's stage comes back from a save where the captain was, whatever stages the story
// gained or lost before or after it since: it is found by its name; and a save the game made
// before stages were named counts its place over the stages of the story it was made with.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/SavedData.h"
#include "definitions/quest/QuestStage.h"
#include "platform/Files.h"
#include "qor/json/JSON.h"
#include "src/definitions/quest/QuestFixture.h"

using definitions::quest::QuestDefinition;

namespace {

class SavedStage : public quest_test::QuestFixture {
protected:
    // A story of these stages, each of a kind that waits for the player.
    static std::string story(const std::vector<std::string>& stages) {
        std::string text = "Story:\n\tname=The Long Haul\n\tmainquest=1\n";
        for (const std::string& stage : stages) text += "\t" + stage + ":\n\t\tmission=takeoff\n\t\tdescription=" + stage + "\n";
        return text;
    }
    // The saved form of the story's quest at that stage.
    std::string savedAt(const std::vector<std::string>& stages, const std::string& at) {
        loadQuests(story(stages), "");
        const auto running = QuestDefinition::getSpecific(0);
        running->stage = static_cast<int>(std::find(stages.begin(), stages.end(), at) - stages.begin());
        return qor::json::JSON::encode(core::Dynamic(running));
    }
    // That saved quest read back, once the story has these stages.
    std::shared_ptr<QuestDefinition> readBack(const std::string& saved, const std::vector<std::string>& stages) {
        loadQuests(story(stages), "");
        auto quest = qor::json::JSON::decode(saved).as<QuestDefinition>();
        return quest && quest->setup() ? quest : nullptr;
    }
};

}  // namespace

TEST_F(SavedStage, TheSavedStageIsFoundByItsNameWhateverStagesCameOrWent) {
    const std::vector<std::string> before = {"Brief", "Leave", "Harbour", "Bond"};
    struct Case {
        const char* what;
        std::vector<std::string> now;
        std::string resumes;
    } cases[] = {
        {"none changed", before, "Harbour"},
        {"one added before it", {"Brief", "Leave", "Tailed", "Harbour", "Bond"}, "Harbour"},
        {"two added before it", {"Intro", "Brief", "Leave", "Tailed", "Harbour", "Bond"}, "Harbour"},
        {"one added after it", {"Brief", "Leave", "Harbour", "Relay", "Bond"}, "Harbour"},
        {"one removed before it", {"Brief", "Harbour", "Bond"}, "Harbour"},
        {"one removed after it", {"Brief", "Leave", "Harbour"}, "Harbour"},
        {"it removed: its place", {"Brief", "Leave", "Bond"}, "Bond"},
    };
    const std::string saved = savedAt(before, "Harbour");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto quest = readBack(saved, c.now);
        ASSERT_TRUE(quest);
        EXPECT_EQ(quest->stageName(), c.resumes);
        ASSERT_TRUE(quest->currentStage());
        EXPECT_EQ(quest->currentStage()->description, c.resumes);
        // Set up again later in the run (played once more), it stays where play took it.
        quest->advanceStage();
        const int now = quest->stage;
        quest->setup();
        EXPECT_EQ(quest->stage, now);
    }
}

namespace {

class SaveBeforeTailed : public quest_test::QuestFixture {
protected:
    void SetUp() override {
        std::ifstream story(std::string(VELLUMAR_SOURCE_DIR) + "/data/" + QuestDefinition::MAIN_QUEST_FILE);
        std::stringstream text;
        text << story.rdbuf();
        loadQuests(text.str(), "");
        platform::Files::setSaveDir(saves.string());
        std::filesystem::create_directories(saves);
        std::filesystem::copy_file(std::string(VELLUMAR_FIXTURES) + "/saves/past-leave-calder.dat", saves / "save.dat");
        base::SavedData::available = true;
    }
    void TearDown() override { std::filesystem::remove_all(saves); }
    std::filesystem::path saves = std::filesystem::path(data.path()) / "saves";
};

}  // namespace

// A captain the game saved after he left Calder, before the story had "Tailed" as its third
// stage (tests/fixtures/saves/past-leave-calder.txt made it): he flies on to Harrowgate, not
// back to the pirate's tail.
TEST_F(SaveBeforeTailed, ACaptainSavedBeforeAStageWasAddedResumesWhereHeWas) {
    const auto saved = base::SavedData::getSingleton();
    ASSERT_EQ(saved->readProblem, "");
    ASSERT_EQ(saved->profiles.size(), 1u);
    const auto captain = saved->profiles[0];
    captain->load();
    ASSERT_EQ(captain->quests.size(), 1u);
    const auto story = captain->quests[0];
    EXPECT_EQ(story->stageName(), "Harrowgate");
    EXPECT_EQ(story->getInstructions(), story->stages[3]->getInstructions());
    // Saved again, and read by this game, he stays there.
    EXPECT_NE(qor::json::JSON::encode(core::Dynamic(saved)).find(R"("stageName":"Harrowgate")"), std::string::npos);
}
