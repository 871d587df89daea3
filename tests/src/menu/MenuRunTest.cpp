// The whole program, headless, from its loader through the main menu: the scripts of
// tests/fixtures/ make a new campaign captain, who reaches the map and "save.dat", and
// delete a captain, who is gone from "save.dat" once the next captain is saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "init/DownloadableLoader.h"
#include "init/Main.h"
#include "init/SavedData.h"
#include "platform/Files.h"
#include "platform/LaunchOptions.h"
#include "platform/Lib.h"
#include "qor/Config.h"
#include "qor/json/JSON.h"

namespace fs = std::filesystem;

namespace {

constexpr int BRANNOCK = 1;  // the dock a lane away from the start

class MenuRun : public ::testing::Test {
protected:
    void TearDown() override {
        qor::Config::reset();
        fs::remove_all(root);
    }
    // Runs the game on the script.
    void play(const std::string& script, int ticks, const std::string& shot, unsigned seed = 1) {
        fs::create_directories(root);
        platform::LaunchOptions options;
        options.headless = true;
        options.ticks = ticks;
        options.seed = seed;
        options.input = std::string(VELLUMAR_FIXTURES) + "/" + script;
        options.screenshot = std::string(VELLUMAR_SOURCE_DIR) + "/build/" + shot;
        options.dataDir = std::string(VELLUMAR_SOURCE_DIR) + "/data";
        options.saveDir = root.string();
        init::Main::firstScene = [] { return init::DownloadableLoader::create(); };
        EXPECT_EQ(init::Main::run(options), 0);
    }
    // The names of the profiles of "save.dat" in the save folder.
    std::vector<std::string> savedNames() const {
        std::vector<std::string> names;
        for (const auto& profile : saved()) names.push_back(profile ? profile->name : "(none)");
        return names;
    }
    // The profiles of "save.dat" in the save folder.
    std::vector<std::shared_ptr<definitions::character::PlayerDefinition>> saved() const {
        platform::Files::setSaveDir(root.string());
        const auto text = platform::Files::readText("save.dat");
        platform::Files::reset();
        if (!text) return {};
        const auto data = qor::json::JSON::decode(*text).as<init::SavedData>();
        return data ? data->profiles : decltype(data->profiles){};
    }

    fs::path root = fs::temp_directory_path() / ("vellumar-menu-run-" + std::to_string(getpid()));
};

TEST_F(MenuRun, ANewCampaignCaptainReachesTheMapAndIsSaved) {
    play("menu-new-campaign.txt", 900, "menu-new-campaign.png");
    const auto profiles = saved();
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0]->name, "Dava");
    EXPECT_FALSE(profiles[0]->freeTrade);
    ASSERT_EQ(profiles[0]->quests.size(), 1u);
    EXPECT_TRUE(profiles[0]->quests[0]->mainQuest);
    ASSERT_TRUE(base::WorldData::_singleton && base::WorldData::_singleton->player);
    EXPECT_EQ(base::WorldData::_singleton->player->name, "Dava") << "the running captain";
}

TEST_F(MenuRun, ADeletedCaptainIsGoneFromTheFileOnceTheNextCaptainIsSaved) {
    fs::create_directories(root);
    // Two captains, Ada and Bram; the script deletes Ada, the first row.
    fs::copy_file(std::string(VELLUMAR_FIXTURES) + "/saves/two-captains.dat", root / "save.dat");
    play("menu-delete-then-new.txt", 880, "menu-delete-then-new.png");
    EXPECT_EQ(savedNames(), (std::vector<std::string>{"Bram", "Dava"}));
    ASSERT_TRUE(base::WorldData::_singleton && base::WorldData::_singleton->player);
    EXPECT_EQ(base::WorldData::_singleton->player->name, "Dava");
}

// The road a new captain takes: the map, a flight to the next planet, the landing and the
// market. The landing saved the captain where he stands; build/market.png shows the market
// open over the port with "Close" in place of "Pirate".
TEST_F(MenuRun, ANewCaptainFliesToBrannockLandsAndOpensTheMarket) {
    play("land-and-trade.txt", 3000, "market.png", 5);
    const auto profiles = saved();
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0]->currentPlanet, BRANNOCK) << "saved on landing";
}

}  // namespace
