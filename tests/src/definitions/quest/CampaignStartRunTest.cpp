// The whole program, headless, on tests/fixtures/quests/start.txt: a new campaign captain
// reads the opening, reaches the map and opens the missions tab, which shows the story and
// its first instruction. The frame is written to build/shots/missions.png for a person to
// look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "init/DownloadableLoader.h"
#include "init/Main.h"
#include "panels/QuestPanel.h"
#include "platform/Files.h"
#include "platform/InputScript.h"
#include "platform/Lib.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"

namespace fs = std::filesystem;

namespace {

constexpr int TICKS = 1650;

std::string textOf(const qor::game::Entity& e) {
    return e.vars->exists("oldText") ? e.vars->get("oldText").toString() : std::string();
}

// Every line of text shown in a mission's box.
std::vector<std::string> linesOf(const qor::game::Entity& box) {
    std::vector<std::string> lines;
    for (const auto& child : *box.children)
        if (const auto text = textOf(*child); !text.empty()) lines.push_back(text);
    return lines;
}

class CampaignStart : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("vellumar-campaign-start-" + std::to_string(getpid()));

    void TearDown() override {
        init::Main::reset();
        qor::Config::reset();
        fs::remove_all(root);
    }
    // The program's own start-up and frame loop, as the command line runs it, stopped after
    // the script with the scenes still standing so that the panel can be read.
    void play() {
        fs::create_directories(root);
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        platform::Files::setSaveDir(root.string());
        platform::Lib::setHeadless(true);
        platform::Lib::setInputScript(
            platform::InputScript::load(std::string(VELLUMAR_FIXTURES) + "/quests/start.txt"));
        init::Main::firstScene = [] { return init::DownloadableLoader::create(); };
        init::Main::main();
        platform::Lib::stopAfterTimerEvents(TICKS);
        platform::Lib::run();
    }
    std::shared_ptr<panels::QuestPanel> missionsPanel() const {
        const auto scene = qor::Machine::singleton ? qor::Machine::singleton->currentScene : nullptr;
        if (!scene || !scene->entities) return nullptr;
        for (const auto& e : *scene->entities->every<panels::QuestPanel>())
            if (!e->_removed) return std::static_pointer_cast<panels::QuestPanel>(e);
        return nullptr;
    }
};

}  // namespace

TEST_F(CampaignStart, TheMissionsTabShowsTheStorysFirstInstruction) {
    core::PlainRandom::seed(5);
    play();
    const auto panel = missionsPanel();
    ASSERT_TRUE(panel) << "the missions panel is open on the map";
    ASSERT_EQ(panel->questItems.size(), 1u);
    const auto lines = linesOf(*panel->questItems[0]);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "The Long Dark");
    const auto player = base::WorldData::_singleton->player;
    ASSERT_EQ(player->quests.size(), 1u);
    EXPECT_TRUE(player->quests[0]->mainQuest);
    EXPECT_EQ(player->quests[0]->stage, 0) << "the story waits at its first stage";
    EXPECT_EQ(lines[1], player->quests[0]->getInstructions());
    EXPECT_EQ(lines[1], "Find Thaddeus in the bar on Calder.");
    fs::create_directories(std::string(VELLUMAR_SOURCE_DIR) + "/build/shots");
    EXPECT_TRUE(platform::Lib::saveScreenshot(std::string(VELLUMAR_SOURCE_DIR) + "/build/shots/missions.png"))
        << platform::Lib::lastError();
}
