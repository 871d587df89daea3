// A quest's life: copies and their saved form, the tick that pays, plays the end dialog and
// advances, branches, finishing, and the queries of the bar, the pods and the panels.

#include <gtest/gtest.h>

#include "definitions/quest/BarPerson.h"
#include "definitions/quest/QuestStageComplete.h"
#include "definitions/quest/QuestStageGoToBar.h"
#include "definitions/quest/QuestStageTalk.h"
#include "qor/Config.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/json/JSON.h"
#include "scenes/DialogScene.h"
#include "src/definitions/quest/QuestFixture.h"

using definitions::quest::QuestDefinition;
using definitions::quest::QuestStage;
using definitions::quest::QuestStageComplete;
using scenes::DialogScene;

namespace {

// A stage that finishes when told to.
std::shared_ptr<QuestStage> stage(int payment = 0, std::string endDialog = "", std::string isbranch = "",
                                  std::string setbranch = "") {
    // This kind does not finish by itself when the quest ticks, so a test decides the moment by
    // setting done.
    auto s = std::make_shared<QuestStageComplete>();
    s->payment = payment;
    s->endDialog = std::move(endDialog);
    s->isbranch = std::move(isbranch);
    s->setbranch = std::move(setbranch);
    s->dialogFile = "dialog_derader.dat";
    return s;
}

// Follows quests through their ticks, their saved form and the queries other screens make. A test
// either builds a quest by hand with hold, or fills the template table with loadQuests and takes
// copies from it. Hand-built quests are driven by finishCurrent and then quest->update, which sees
// the done flag, pays and moves on. The results are read from the quest, the player and the dialog
// queues.
class QuestLife : public quest_test::QuestFixture {
protected:
    std::shared_ptr<QuestDefinition> quest = std::make_shared<QuestDefinition>();

    // Makes this the player's only quest and sets the money to 1000, so the sums expected later
    // are 1000 plus what was paid. The stage index is not touched; the tests rely on a new quest
    // starting at 0.
    void hold(std::vector<std::shared_ptr<QuestStage>> stages, int reward = 0) {
        quest->stages = std::move(stages);
        quest->reward = reward;
        quest->dialogFile = "dialog_derader.dat";
        player.quests = {quest};
        player.money = 1000;
    }
    // The index is not checked, so this may only be called while the quest still has a current
    // stage.
    void finishCurrent() { quest->stages[static_cast<std::size_t>(quest->stage)]->done = true; }
};

}  // namespace

TEST_F(QuestLife, ADoneStagePaysPlaysItsDialogAndHandsOverInOneTick) {
    hold({stage(50, "7"), stage()});
    // With the stage not yet done, a tick must change nothing.
    quest->update();
    EXPECT_EQ(quest->stage, 0);
    finishCurrent();
    quest->update();
    EXPECT_EQ(quest->stage, 1);
    EXPECT_EQ(player.money, 1050);
    ASSERT_EQ(DialogScene::creationQueue.size(), 1u) << "no scene runs: it waits";
    // The stage names dialog 7, and the queue holds index 6.
    EXPECT_EQ(DialogScene::creationQueue.front(), 6) << "counted from 1 in the file";
    // The two queues run side by side: the fronts of both belong to the same dialog.
    EXPECT_EQ(DialogScene::creationFilesQueue.front(), "dialog_derader.dat");
}

TEST_F(QuestLife, TheLastStagePaysStageAndRewardAndFinishesTheQuest) {
    // This number, not the quest itself, is what finishedQuests keeps.
    quest->templateNumber = 104;
    hold({stage(25)}, 400);
    finishCurrent();
    quest->update();
    // 1000 + 25 for the stage + 400 for the quest.
    EXPECT_EQ(player.money, 1425);
    EXPECT_TRUE(player.quests.empty());
    EXPECT_EQ(player.finishedQuests, std::vector<int>{104});
    EXPECT_EQ(quest->getInstructions(), "Done!");
    // The fixture still holds the quest after the player has dropped it. A further tick must
    // neither pay again nor reach past the end of the stage list.
    quest->update();  // past its stages: nothing
    EXPECT_EQ(player.money, 1425);
}

TEST_F(QuestLife, ABranchSkipsTheStagesOfOtherBranchesAndEndsWhenNoneRemain) {
    // The third argument is the branch a stage belongs to, the fourth the branch it sets. By
    // index: 0 is plain, 1 sets "rebels", 2 is for "loyal" and pays 5, 3 is for "rebels", 4 is
    // plain and pays 7.
    hold({stage(0, "", "", ""), stage(0, "", "", "rebels"), stage(5, "", "loyal"), stage(0, "", "rebels"),
          stage(7, "", "")},
         100);
    finishCurrent();
    quest->update();
    // Stage 1 has only been reached, not finished, and its branch already counts. That is why the
    // choice of the next stage can depend on it.
    EXPECT_EQ(quest->branch, "rebels") << "taken over as the stage becomes current";
    finishCurrent();
    quest->update();
    EXPECT_EQ(quest->stage, 3) << "the loyal stage is skipped";
    finishCurrent();
    quest->update();
    // Once a quest has a branch, a stage without one no longer fits, so nothing is left after
    // index 3.
    EXPECT_TRUE(player.quests.empty()) << "the stage of no branch is skipped too: finished";
    // 1000 + the reward of 100; the 5 and the 7 of the skipped stages are missing.
    EXPECT_EQ(player.money, 1100) << "skipped stages pay nothing";
}

TEST_F(QuestLife, TheSavedFormKeepsTheBranchAndTheTemplateRebuildsTheRest) {
    loadQuests();
    auto running = QuestDefinition::getSpecific(0);
    running->stage = 3;
    running->branch = "rebels";
    const auto text = qor::json::JSON::encode(core::Dynamic(running));
    // The stage list stays out of the save, since the template supplies it.
    EXPECT_EQ(text.find("stages"), std::string::npos);
    auto restored = qor::json::JSON::decode(text).as<QuestDefinition>();
    ASSERT_TRUE(restored);
    // Finds the template by its number, so the table has to be loaded before this is called. The
    // branch and the stage reached must survive it.
    EXPECT_TRUE(restored->setup());
    EXPECT_EQ(restored->branch, "rebels");
    EXPECT_EQ(restored->stage, 3);
    EXPECT_EQ(restored->stages.size(), 4u);
    EXPECT_EQ(restored->name, "The Long Haul");

    const auto older = qor::json::JSON::decode(
        R"({"proto":"definitions.quest.QuestDefinition","templateNumber":0,"stage":1})").as<QuestDefinition>();
    ASSERT_TRUE(older);
    // Read without setup, so the empty branch comes from decoding alone.
    EXPECT_EQ(older->branch, "") << "a save from before branches were kept";
}

TEST_F(QuestLife, ACopyTakesTheTemplatesTextsButNotItsOffer) {
    loadQuests();
    // Set on the template after loading, so that a 0 in the copy can only mean it was not taken
    // over.
    QuestDefinition::allQuests[100]->experience = 30;
    const auto copy = QuestDefinition::getSpecific(100);
    // The template has planet 11; the copy a player runs is no longer an offer on any planet.
    EXPECT_EQ(copy->planet, -1);
    EXPECT_EQ(copy->experience, 0);
    EXPECT_TRUE(copy->accepted);
    EXPECT_EQ(copy->reward, 500);
    // A stage carries its own progress, such as done. Shared stages would pass one run's progress
    // on to the template and to later copies.
    EXPECT_NE(copy->stages[0], QuestDefinition::allQuests[100]->stages[0]) << "stages are copies";
    EXPECT_EQ(copy->stages[0]->dialogFile, "dialog_galili.dat");
}

// The mission under way (the last) loses its template: it is set aside and kept in the
// profile; once the quest file describes it again it comes back in its place, the current
// mission again.
TEST_F(QuestLife, ARestoredQuestWithoutItsTemplateIsSetAsideAndKeptInTheProfile) {
    loadQuests();
    auto kept = QuestDefinition::getSpecific(100);
    auto lost = std::make_shared<QuestDefinition>();
    // The table has room for number 57 but no template there: numbers 3 to 99 are empty with these
    // files.
    lost->templateNumber = 57;
    lost->stage = 2;
    // The order matters: the last quest is the current one, so it is the mission under way that
    // gets lost.
    player.quests = {kept, lost};
    player.load();
    ASSERT_EQ(player.quests.size(), 1u) << "only what can run runs";
    EXPECT_EQ(player.quests[0], kept);
    ASSERT_EQ(player.setAsideQuests.size(), 1u);
    EXPECT_EQ(player.setAsideQuests[0].quest, lost);
    // The index it had in the list before the split, needed to put it back behind the other quest.
    EXPECT_EQ(player.setAsideQuests[0].place, 1u);

    // Saved and read again with the same quest file: still there, still set aside.
    const auto profile = [](const std::shared_ptr<definitions::character::PlayerDefinition>& p) {
        // A full trip through the saved form. load comes after decoding because it is the step
        // that sorts the quests by whether their template exists.
        auto copy = qor::json::JSON::decode(qor::json::JSON::encode(core::Dynamic(p)))
                        .as<definitions::character::PlayerDefinition>();
        if (copy) copy->load();
        return copy;
    };
    const auto again = profile(world->player);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->quests.size(), 1u);
    EXPECT_EQ(again->quests[0]->templateNumber, 100);
    ASSERT_EQ(again->setAsideQuests.size(), 1u);
    EXPECT_EQ(again->setAsideQuests[0].quest->templateNumber, 57);

    // A quest file that describes the mission again brings it back where it stood.
    QuestDefinition::allQuests[57] = QuestDefinition::allQuests[100];
    // Starts from the profile that had already been saved with the quest set aside, so this is its
    // second trip. Template 100 stands in under 57, as only the presence of a template matters
    // here.
    const auto restored = profile(again);
    ASSERT_TRUE(restored);
    EXPECT_TRUE(restored->setAsideQuests.empty());
    ASSERT_EQ(restored->quests.size(), 2u);
    EXPECT_EQ(restored->quests[0]->templateNumber, 100);
    EXPECT_EQ(restored->quests[1]->templateNumber, 57);
    EXPECT_EQ(restored->quests[1]->stage, 2);
    // The stages are there again, which shows that the quest was set up from the template and not
    // merely moved between lists.
    EXPECT_FALSE(restored->quests[1]->stages.empty());
    EXPECT_EQ(restored->getCurrentQuest()->templateNumber, 57) << "the mission under way is the current one again";
}

TEST_F(QuestLife, TheBarOffersSideQuestsNotHeldOrFinished) {
    loadQuests();
    const auto names = [](const std::vector<QuestDefinition::Ptr>& quests) {
        std::vector<std::string> out;
        for (const auto& q : quests) out.push_back(q->name);
        return out;
    };
    // The story quest also has planet 11 but is not offered here.
    EXPECT_EQ(names(QuestDefinition::getQuestsForPlanet(11)), (std::vector<std::string>{"Errand", "Scout"}));
    // Holding 100 takes away one of the two offers and having finished 102 takes away the other.
    player.quests = {QuestDefinition::getSpecific(100)};
    player.quests[0]->stage = 1;
    player.finishedQuests = {102};
    EXPECT_TRUE(QuestDefinition::getQuestsForPlanet(11).empty());
    EXPECT_TRUE(QuestDefinition::getQuestsForPlanet(77).empty());
}

TEST_F(QuestLife, BarPeopleComeFromTheStageTheNextTalkOrTheGiver) {
    auto talk = std::make_shared<definitions::quest::QuestStageTalk>();
    talk->planet = "30";
    talk->name = "Ada";
    auto toBar = std::make_shared<definitions::quest::QuestStageGoToBar>();
    // The bar visit is the current stage and the talk comes after it, so Ada is found by looking
    // one stage ahead.
    hold({toBar, talk, stage()});
    quest->barPerson = definitions::quest::BarPerson::create();
    quest->barPerson->planetNumber = 12;
    auto people = quest->getBarPeople(30);
    ASSERT_EQ(people.size(), 1u);
    EXPECT_EQ(people[0]->name, "Ada") << "the talk after the bar visit already sits there";
    EXPECT_EQ(people[0]->questStage, talk);
    people = quest->getBarPeople(12);
    ASSERT_EQ(people.size(), 1u);
    // The giver is handed out as the very same object, whereas Ada's entry is filled from the talk
    // stage.
    EXPECT_EQ(people[0], quest->barPerson);
    EXPECT_TRUE(quest->getBarPeople(13).empty());
    // Index 3 equals the number of stages, so there is no current stage, and each query below must
    // cope with that.
    quest->stage = 3;
    EXPECT_TRUE(quest->getBarPeople(12).empty()) << "past its stages";
    EXPECT_EQ(quest->barText(), "") << "past its stages: no text";
    EXPECT_FALSE(quest->handlePlanetPod(false, 12));
}

TEST_F(QuestLife, TheDescriptionShowsTheRewardWherever) {
    quest->reward = 12500;
    // The mark appears twice, so replacing only the first would show.
    quest->description = "Pay <REWARD> now, <REWARD> later";
    EXPECT_EQ(quest->getDescription(), "Pay $12,500 now, $12,500 later");
    quest->description = "No money";
    EXPECT_EQ(quest->getDescription(), "No money");
}

TEST_F(QuestLife, DevelopmentKeysKeepTheStageWithinItsList) {
    // The stage keys work only outside release mode. The setting is static and outlives the test,
    // so it is put back at the end; EXPECT failures do not leave the test early, so that line is
    // still reached.
    qor::Config::release = false;
    hold({stage(), stage(), stage()});
    auto& keys = *qor::InputManager::keyboard;
    // One update per press, made while the key is down. The release and second cycle let the next
    // round count as a new press.
    const auto press = [&](int code, int times) {
        for (int i = 0; i < times; ++i) {
            keys.HandleKeyDown(code);
            keys.cycle();
            quest->update();
            keys.HandleKeyUp(code);
            keys.cycle();
        }
    };
    press(189, 2);
    EXPECT_EQ(quest->stage, 0);
    // Code 16 stays held while 187 is pressed. That single press goes from 0 to 3, one past the
    // last index 2 and no further.
    keys.HandleKeyDown(16);
    press(187, 1);
    EXPECT_EQ(quest->stage, 3) << "the stage count at most";
    EXPECT_FALSE(quest->currentStage());
    EXPECT_EQ(quest->getInstructions(), "Done!");
    qor::Config::release = true;
}
