// The whole program, headless, from its loader through the main menu: the scripts of
// tests/fixtures/ make a new campaign captain, who reaches the map and "save.dat", delete a
// captain, who is gone from "save.dat" once the next captain is saved, and quit.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "support/GameRun.h"

namespace fs = std::filesystem;

namespace {

constexpr int BRANNOCK = 1;  // the dock a lane away from the start

class MenuRun : public ::testing::Test {
protected:
    void play(const std::string& script, int ticks, const std::string& shot, unsigned seed = 1) {
        game.play(script, ticks, shot, seed);
    }
    std::vector<support::GameRun::Profile> saved() const { return game.saved(); }
    // The names of the profiles of "save.dat" in the save folder.
    std::vector<std::string> savedNames() const {
        std::vector<std::string> names;
        for (const auto& profile : saved()) names.push_back(profile ? profile->name : "(none)");
        return names;
    }

    support::GameRun game{"menu-run"};
    const fs::path& root = game.root;
};

TEST_F(MenuRun, ANewCampaignCaptainReachesTheMapAndIsSaved) {
    play("menu-new-campaign.txt", 900, "menu-new-campaign.png");
    const auto profiles = saved();
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0]->name, "Anna") << "a doubled letter and ten Backspaces in one tick each count";
    EXPECT_FALSE(profiles[0]->freeTrade);
    ASSERT_EQ(profiles[0]->quests.size(), 1u);
    EXPECT_TRUE(profiles[0]->quests[0]->mainQuest);
    ASSERT_TRUE(base::WorldData::_singleton && base::WorldData::_singleton->player);
    EXPECT_EQ(base::WorldData::_singleton->player->name, "Anna") << "the running captain";
}

TEST_F(MenuRun, ADeletedCaptainIsGoneFromTheFileOnceTheNextCaptainIsSaved) {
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

TEST_F(MenuRun, QuitEndsTheProgramWithTheTickOfTheClickAndSavesNothing) {
    const fs::path shots = fs::path(VELLUMAR_SOURCE_DIR) / "build";
    fs::remove(shots / "menu-before-quit.png");
    fs::remove(shots / "menu-after-quit.png");
    play("menu-quit.txt", 900, "menu-quit.png");
    EXPECT_TRUE(fs::exists(shots / "menu-before-quit.png")) << "the script ran";
    EXPECT_FALSE(fs::exists(shots / "menu-after-quit.png")) << "no tick after the click";
    EXPECT_FALSE(fs::exists(root / "save.dat"));
}

}  // namespace
