// The campaign played by the campaign run's captain (tools/campaignrun), headless and under
// the sanitizers, from a new captain through the game's own input path: it must meet its
// first hostile ship within about three minutes of flight, win that first fight with the
// starting ship (a pirate and the escorts its fleet drew), and go on through the story's
// opening steps. A newcomer, late and rough, must win that fight too; one who does nothing
// in it must last half a minute, and after losing his ship must fly again by what the game
// shows him. tools/campaign-run plays the whole campaign in Release.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "CampaignRun.h"
#include "Journal.h"

namespace fs = std::filesystem;

namespace {

constexpr int STAGE = 5;          // "Bond": the story after the first fight
constexpr int TICKS = 15000;      // the run gets this long to reach it
constexpr int FIRST_CONTACT = 18000;  // three minutes of flight

constexpr int JOBS_TICKS = 17000;  // long enough for the first bars' jobs

// The first fights of a new captain on a seed whose story pirate brings three escorts.
constexpr std::uint32_t FIRST_FIGHT_SEED = 28;
constexpr int FIRST_FIGHT_TICKS = 9000;   // to the end of the first fight
constexpr int BACK_AFLOAT_TICKS = 20000;  // to a hull again after losing it
constexpr int HALF_A_MINUTE = 3000;       // ticks

campaign::CampaignRun::Result play(campaign::CampaignRun::Options options, campaign::Journal& journal,
                                   std::uint32_t seed = 2) {
    const fs::path saves = fs::temp_directory_path() / ("vellumar-campaign-test-" + std::to_string(getpid()));
    fs::create_directories(saves);
    options.seed = seed;
    options.dataDir = std::string(VELLUMAR_SOURCE_DIR) + "/data";
    options.saveDir = saves.string();
    const auto result = campaign::CampaignRun::run(options, journal);
    fs::remove_all(saves);
    return result;
}

bool reached(const campaign::Journal& journal, const std::string& quest, const std::string& stage) {
    return std::any_of(journal.stages().begin(), journal.stages().end(),
                       [&](const auto& s) { return s.quest == quest && s.stage == stage; });
}

TEST(CampaignRun, ANewCaptainMeetsPiratesWinsTheFightAndGoesOnWithTheStory) {
    campaign::CampaignRun::Options options;
    options.ticks = TICKS;
    options.untilStage = STAGE;
    campaign::Journal journal(stdout);
    const auto result = play(options, journal);

    EXPECT_EQ(result.ending, "stage " + std::to_string(STAGE) + " reached");
    ASSERT_FALSE(journal.stages().empty());
    const auto& story = journal.stages();
    const auto last = std::find_if(story.rbegin(), story.rend(), [](const auto& s) { return !s.side; });
    ASSERT_NE(last, story.rend());
    EXPECT_GE(last->index, STAGE) << "stopped at " << last->stage;
    EXPECT_GE(journal.firstContactTick(), 0);
    EXPECT_LT(journal.firstContactTick(), FIRST_CONTACT);
    EXPECT_GE(journal.battlesWon(), 1);
    EXPECT_EQ(journal.battlesLost(), 0) << "the starting ship was lost";
}

// The captain who takes the bars' jobs seeks them out in the first system and finishes them:
// sitting out the claim and meeting the courier's ship where it waits on its lane.
TEST(CampaignRun, TheFirstBarsJobsAreTakenAndFinished) {
    campaign::CampaignRun::Options options;
    options.ticks = JOBS_TICKS;
    options.sideQuests = true;
    campaign::Journal journal(stdout);
    play(options, journal);

    EXPECT_TRUE(reached(journal, "The Long Wait", "Back"));
    EXPECT_TRUE(reached(journal, "Lost Courier", "Back")) << "the courier's ship was never met";
    EXPECT_GE(journal.sideQuestsFinished(), 2);
}

// A newcomer fires a weapon half a second to a second after it shows ready, where the
// nearest enemy stood half a second to a second before, and never steers: with the starting
// ship he beats the story's first pirate and its escorts.
TEST(CampaignRun, ANewcomerWinsTheFirstFight) {
    campaign::CampaignRun::Options options;
    options.ticks = FIRST_FIGHT_TICKS;
    options.novice = true;
    options.stopWhen = [](const campaign::Journal& j) { return !j.battles().empty() && j.battles().front().ended >= 0; };
    campaign::Journal journal(stdout);
    play(options, journal, FIRST_FIGHT_SEED);

    ASSERT_FALSE(journal.battles().empty()) << "no fight";
    EXPECT_EQ(journal.battles().front().outcome, "won");
    EXPECT_EQ(journal.battlesLost(), 0);
}

// A captain who does nothing in his first fight lasts half a minute before his ship breaks
// up; then, in the escape pod, he follows the tracker to the shipyard it points at and buys
// a hull there with what he holds.
TEST(CampaignRun, ACaptainWhoSitsOutHisFirstFightLastsHalfAMinuteAndFliesAgainAfterIt) {
    campaign::CampaignRun::Options options;
    options.ticks = BACK_AFLOAT_TICKS;
    options.loseFirst = 1;
    options.stopWhen = [](const campaign::Journal& j) { return !j.afloatAgain().empty(); };
    campaign::Journal journal(stdout);
    const auto result = play(options, journal, FIRST_FIGHT_SEED);

    ASSERT_FALSE(journal.battles().empty()) << "no fight";
    const auto& first = journal.battles().front();
    EXPECT_EQ(first.outcome, "lost");
    EXPECT_GE(first.ended - first.begun, HALF_A_MINUTE) << "the ship broke up after " << (first.ended - first.begun) / 100 << " s";
    EXPECT_EQ(journal.pods(), 1);
    EXPECT_EQ(result.ending, "stopped") << "no hull again after the pod";
    EXPECT_EQ(journal.afloatAgain().size(), 1u);
}

}  // namespace
