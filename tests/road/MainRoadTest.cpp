// The main road, played by the whole program on the real data/: a new captain flies a lane,
// trades ore and gas at a profit, takes a job in a bar, buys a missile rack, attacks a trader,
// wins the fight and its loot, and lands where the game saves. A second run starts the program again
// and continues the same captain from "save.dat".
//
// The scripts (tests/fixtures/road-*.txt) write a picture of every screen on the way into
// build/road/. Each must be a drawn screen, and each must differ from the one before: a
// button that moved turns a click into nothing, and the screen that should have changed
// stays the same, so the road breaks at the first step that missed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/WorldData.h"
#include "core/StaticReset.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "platform/BitmapData.h"
#include "platform/InputScript.h"
#include "support/GameRun.h"

namespace {

constexpr unsigned SEED = 29;
constexpr int TARROW = 1;    // the home system
constexpr int BRANNOCK = 1;  // the dock where the road ends, a lane from the start
constexpr int START_MONEY = 5500;
const char* const FOLDER = "road";

std::string shotPath(const std::string& name) {
    return std::string(VELLUMAR_SOURCE_DIR) + "/build/" + FOLDER + "/" + name + ".png";
}

// The names of the script's shots, in the order they are taken.
std::vector<std::string> shotsOf(const std::string& script) {
    std::vector<std::string> names;
    const auto parsed = platform::InputScript::load(std::string(VELLUMAR_FIXTURES) + "/" + script);
    for (const auto& entry : parsed.entries())
        if (entry.event.type == platform::InputScript::SHOT) names.push_back(entry.event.text);
    return names;
}

struct Picture {
    std::shared_ptr<platform::BitmapData> pixels;
    std::string name;
};

// A drawn screen has light and shade: a blank or one-colour frame has neither.
bool drawn(const platform::BitmapData& frame) {
    unsigned darkest = 255 * 3, brightest = 0;
    for (int y = 0; y < frame.height(); y += 4)
        for (int x = 0; x < frame.width(); x += 4) {
            const auto p = frame.getPixel32(x, y);
            const unsigned sum = ((p >> 16) & 0xFFu) + ((p >> 8) & 0xFFu) + (p & 0xFFu);
            darkest = std::min(darkest, sum);
            brightest = std::max(brightest, sum);
        }
    return brightest > 300 && brightest - darkest > 200;
}

// The share of sampled pixels that differ clearly between two frames of one size.
double changed(const platform::BitmapData& a, const platform::BitmapData& b) {
    int differ = 0, sampled = 0;
    for (int y = 0; y < a.height(); y += 4)
        for (int x = 0; x < a.width(); x += 4, ++sampled) {
            const auto p = a.getPixel32(x, y), q = b.getPixel32(x, y);
            int distance = 0;
            for (int shift : {0, 8, 16}) distance += std::abs(int((p >> shift) & 0xFFu) - int((q >> shift) & 0xFFu));
            if (distance > 48) ++differ;
        }
    return sampled ? static_cast<double>(differ) / sampled : 0;
}

// Every shot of the script was written, is drawn, and is not the screen before it.
void expectEveryScreenDrawnAndNew(const std::string& script) {
    Picture previous;
    for (const auto& name : shotsOf(script)) {
        auto pixels = platform::BitmapData::load(shotPath(name));
        ASSERT_TRUE(pixels) << name << ".png was not written: the run ended before its tick";
        EXPECT_TRUE(drawn(*pixels)) << name << ".png is blank";
        if (previous.pixels) {
            EXPECT_GT(changed(*previous.pixels, *pixels), 0.01)
                << name << ".png shows the same screen as " << previous.name
                << ".png: the step between them missed its button";
        }
        previous = {pixels, name};
    }
}

// The captain's job given by the bar patron of that name (a saved job keeps its giver, not
// its texts, which come back from the quest files when the game runs).
const definitions::quest::QuestDefinition* jobFrom(const support::GameRun::Profile& captain, const std::string& giver) {
    for (const auto& quest : captain->quests)
        if (quest && quest->barName == giver) return quest.get();
    return nullptr;
}

bool hasStory(const support::GameRun::Profile& captain) {
    return std::any_of(captain->quests.begin(), captain->quests.end(), [](const auto& q) { return q && q->mainQuest; });
}

TEST(MainRoad, ANewCaptainTradesTakesAJobWinsAFightAndIsContinuedFromTheSave) {
    support::GameRun game("main-road");

    game.play("road-first.txt", 0, std::string(FOLDER) + "/first-end.png", SEED);
    expectEveryScreenDrawnAndNew("road-first.txt");
    auto profiles = game.saved();
    ASSERT_EQ(profiles.size(), 1u) << "the landing at the road's end saved the captain";
    const auto captain = profiles[0];
    EXPECT_EQ(captain->name, "Dava");
    EXPECT_EQ(captain->currentWorld, TARROW);
    EXPECT_EQ(captain->currentPlanet, BRANNOCK) << "saved where the road ends";
    // Ore and gas bought on Brannock were sold at Hallam Works for more; the Hornet Rack cost
    // 2,500 and waits in the stores, unfitted. The hold carries only what the loot brought, which
    // the loot counted at its worth (this trader gives up money alone).
    EXPECT_GT(captain->tradingProfit, 0);
    EXPECT_GT(captain->lootProfit, 0) << "the beaten trader's loot";
    int looted = 0;
    for (const auto& lot : captain->commodities)
        if (lot) looted += lot->getTotalPrice();
    EXPECT_LT(looted, captain->lootProfit) << "goods left in the hold that the loot did not bring";
    EXPECT_EQ(captain->money, START_MONEY + captain->tradingProfit - 2500 + captain->lootProfit - looted);
    EXPECT_TRUE(std::any_of(captain->items.begin(), captain->items.end(),
                            [](const auto& item) { return item && item->name == "Hornet Rack"; }));
    // The job taken in the bar: its first stage, finding the courier, is still to do.
    const auto* job = jobFrom(captain, "Hobb Tyn");
    ASSERT_NE(job, nullptr) << "the bar's job was not taken";
    EXPECT_FALSE(job->mainQuest);
    EXPECT_EQ(job->stage, 0);
    EXPECT_TRUE(hasStory(captain)) << "the campaign's story is kept";
    // The fight with the trader, won: honour for the victory, and wanted for the attack.
    EXPECT_EQ(captain->battlesWon, 1);
    EXPECT_EQ(captain->battlesLost + captain->battlesFled, 0);
    EXPECT_GT(captain->honor, 50.0);
    EXPECT_GT(captain->quantizeWantedLevel(), 0);
    EXPECT_FALSE(captain->pirating) << "piracy was turned off again after the fight";

    // The second start of the program: of the first run only the save folder is left, as
    // when a player quits and starts the game again.
    core::StaticReset::runAll();
    game.play("road-continue.txt", 0, std::string(FOLDER) + "/continue-end.png", SEED);
    expectEveryScreenDrawnAndNew("road-continue.txt");
    ASSERT_TRUE(base::WorldData::_singleton && base::WorldData::_singleton->player);
    const auto& again = base::WorldData::_singleton->player;
    EXPECT_EQ(again->name, "Dava") << "the saved captain was played, not a new one";
    profiles = game.saved();
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0]->currentPlanet, BRANNOCK) << "landed where he was left";
    EXPECT_EQ(profiles[0]->battlesWon, 1);
    EXPECT_NE(jobFrom(profiles[0], "Hobb Tyn"), nullptr);
    EXPECT_TRUE(std::any_of(profiles[0]->items.begin(), profiles[0]->items.end(),
                            [](const auto& item) { return item && item->name == "Hornet Rack"; }));
}

}  // namespace
