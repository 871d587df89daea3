// Scripted dialogs: reading a dialog of a file into stages, and playing it (Next, Skip,
// answers, payments, restarts, the end).

#include <gtest/gtest.h>

#include <memory>

#include "core/Trace.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/DialogDefinition.h"
#include "dialog/DialogContainer.h"
#include "dialog/DialogStage.h"
#include "qor/data/DataFile.h"
#include "src/support/PromptWorld.h"
#include "support/DataFolder.h"

using dialog::DialogContainer;
using dialog::DialogStage;

namespace {

// A tree node from "key=value" lines.
std::shared_ptr<qor::data::DataNode> node(const std::vector<std::pair<std::string, std::string>>& values) {
    // Values go in as text, so readStage() has to do the number and flag parsing itself.
    auto n = std::make_shared<qor::data::DataNode>();
    for (const auto& [k, v] : values) n->values->set(k, core::Dynamic(v));
    return n;
}

// One dialog of stages, each given as its "key=value" lines.
std::string dialogFile(const std::vector<std::vector<std::string>>& stages) {
    // Tabs carry the nesting: one before a stage, two before its keys. The names count from 1
    // while the tests index from 0, so dialog 0 is "Dialog0001" and stages[0] is "Stage1".
    std::string text = "Dialog0001:\n";
    for (std::size_t i = 0; i < stages.size(); ++i) {
        text += "\tStage" + std::to_string(i + 1) + ":\n";
        for (const auto& line : stages[i]) text += "\t\t" + line + "\n";
    }
    return text;
}

// Plays a dialog from text in a prompt world. play() writes the file and opens its first dialog,
// and the helpers click the real buttons and tick once, so a test sees the state after the click
// was handled.
class Dialogs : public ::testing::Test {
protected:
    support::DataFolder data;
    support::PromptWorld world;
    definitions::character::PlayerDefinition& player = *world.world->player;

    std::shared_ptr<DialogContainer> play(const std::vector<std::vector<std::string>>& stages) {
        data.write("dialog_test.dat", dialogFile(stages));
        definitions::quest::DialogDefinition::reset();  // read the file afresh
        auto dc = DialogContainer::create(0, "dialog_test.dat");
        world.tick(10);
        return dc;
    }
    void next(DialogContainer& dc) {
        world.click(*dc.next, 100, 30);
        world.tick();
    }
    void skip(DialogContainer& dc) {
        world.click(*dc.skip, 100, 30);
        world.tick();
    }
    void choose(DialogContainer& dc, int index) {
        world.tick(60);  // the answers slide in
        // The index counts from 0, whereas selectedChoice and a stage's "option" key count from 1:
        // choose(dc, 1) selects answer 2. Call it while a question is the current stage, since the
        // buttons are taken from there; at() throws if the answer does not exist.
        world.click(*dc.stages[static_cast<std::size_t>(dc.curStage)]->choiceButtons.at(static_cast<std::size_t>(index)),
                    400, 40);
        world.tick();
    }
    // Leaves the current stage: the first click completes its text, the second moves on.
    void leave(DialogContainer& dc) {
        next(dc);
        next(dc);
    }
};

}  // namespace

TEST(DialogReading, KeysBecomeTheStagesFields) {
    // Each row feeds readStage() a bare node and checks the fields that come out. Planet backdrops
    // share one number with the scenes by adding 100: 2 becomes 102, and 0x10, which is 16,
    // becomes 116.
    struct Case {
        std::vector<std::pair<std::string, std::string>> values;
        std::function<void(const DialogStage&)> check;
        const char* what;
    } cases[] = {
        {{{"choice1", "Yes"}, {"choice3", "No"}},
         [](const DialogStage& s) { EXPECT_EQ(s.choices, (std::vector<std::string>{"Yes", "No"})); },
         "answers by position, not by digit"},
        {{{"backing", "3"}, {"planetbackground", "2"}}, [](const DialogStage& s) { EXPECT_EQ(s.backing, 102); },
         "the planet backdrop wins"},
        {{{"planetbackground", "0x10"}}, [](const DialogStage& s) { EXPECT_EQ(s.backing, 116); }, "hexadecimal"},
        {{{"battlelevel", "12abc"}, {"price", "abc"}, {"option", " -2"}},
         [](const DialogStage& s) {
             // Parsing takes the leading number and drops the rest, so "12abc" is 12. Text without
             // one gives 0, and spaces in front are passed over.
             EXPECT_EQ(s.battleLevel, 12);
             EXPECT_EQ(s.price, 0);
             EXPECT_EQ(s.option, -2);
         },
         "leading numbers"},
        {{{"forfeitquest", "false"}, {"restart", ""}, {"finished", "no"}},
         [](const DialogStage& s) {
             // Even "false", "no" and an empty value switch a flag on. To keep it off, a stage has
             // to leave the key out.
             EXPECT_TRUE(s.forfeitQuest);
             EXPECT_EQ(s.restart, 1);
             EXPECT_EQ(s.finish, 1);
         },
         "flags count by presence"},
        {{},
         [](const DialogStage& s) {
             // -1 stands for no request, because 0 is a request of its own: it clears the
             // backdrop.
             EXPECT_EQ(s.backing, -1);
             EXPECT_EQ(s.reward, "");
             EXPECT_TRUE(s.choices.empty());
         },
         "defaults"},
    };
    support::PromptWorld world;
    for (const auto& c : cases) c.check(*DialogContainer::readStage(*node(c.values)));
}

TEST_F(Dialogs, FourParallelStagesMakeTwoPairs) {
    const auto dc = play({{"name=A", "text=a", "parallel=1"},
                          {"name=B", "text=b", "parallel=1"},
                          {"name=C", "text=c", "parallel=1"},
                          {"name=D", "text=d", "parallel=1"},
                          {"name=E", "text=e"}});
    // Five stages in the file become three. B joins A, which completes the pair, so C opens a new
    // one for D to join; E has no flag and stands alone. Stage numbers in play count these three.
    ASSERT_EQ(dc->stages.size(), 3u);
    EXPECT_EQ(dc->stages[0]->name, "A");
    EXPECT_EQ(dc->stages[1]->name, "C");
    ASSERT_EQ(dc->stages[0]->parallelChildren.size(), 1u);
    EXPECT_EQ(dc->stages[0]->parallelChildren[0]->name, "B");
    EXPECT_EQ(dc->stages[1]->parallelChildren[0]->name, "D");
    EXPECT_TRUE(dc->stages[2]->parallelChildren.empty());
}

TEST_F(Dialogs, NextCompletesTheTextThenLeavesAndTheDialogClosesAndFreesTheInput) {
    const auto dc = play({{"name=Hardgrove", "text=Good luck out there, captain."}});
    // The open dialog holds a GUI layer of its own, which goes back to 0 once it is really
    // removed.
    EXPECT_EQ(world.scene->guiLayerNumber, 1);
    next(*dc);
    EXPECT_EQ(dc->curStage, 0) << "the first click completes the text";
    // Full text on show means the displayed lines match the prepared ones; the stage itself has
    // not changed yet.
    EXPECT_EQ(dc->stages[0]->displayedText, dc->stages[0]->textLines);
    next(*dc);
    // One past the last stage. The dialog notices this on the following tick and begins to close.
    EXPECT_EQ(dc->curStage, 1);
    world.tick();
    // Closing has two steps: fakeRemoved is set at once, and _removed follows within the next 60
    // ticks. The input layer is checked after the second.
    EXPECT_TRUE(dc->fakeRemoved);
    world.tick(60);
    EXPECT_TRUE(dc->_removed);
    EXPECT_EQ(world.scene->guiLayerNumber, 0);
}

TEST_F(Dialogs, PaymentsPayOnlyAmountsWrittenPlainly) {
    // An amount counts if it is written just as the number would print. A plus sign, a leading
    // zero or a space on either side makes the payment 0, while a minus is accepted and takes
    // money: -100 leaves 900 of 1000.
    struct Case {
        const char* payment;
        int paid;
    } cases[] = {{"250", 250}, {"+250", 0}, {"0250", 0}, {"-100", -100}, {" 250", 0}, {"250 ", 0}, {"abc", 0}};
    for (const auto& c : cases) {
        player.money = 1000;
        // The second stage gives leave() somewhere to go, so the dialog is still open when the
        // money is checked.
        const auto dc = play({{"name=A", "text=x", std::string("payment=") + c.payment}, {"name=B", "text=y"}});
        leave(*dc);
        EXPECT_EQ(player.money, 1000 + c.paid) << c.payment;
        dc->remove();
        dc->remove();
    }
}

TEST_F(Dialogs, SkipRunsThroughPlainStagesAndStopsAtAQuestion) {
    player.money = 0;
    std::vector<std::vector<std::string>> stages;
    // Five stages of 10 each make the 50 expected below, so a payment missed or made twice during
    // the skip would show.
    for (int i = 0; i < 5; ++i) stages.push_back({"name=A", "text=plain", "payment=10"});
    stages.push_back({"name=B", "text=Well?", "choice1=Yes", "choice2=No"});
    stages.push_back({"name=A", "text=After"});
    const auto dc = play(stages);
    skip(*dc);
    // Index 5 is the question. Skip halts there because the way on depends on the answer.
    EXPECT_EQ(dc->curStage, 5) << "all five left in one tick";
    EXPECT_EQ(player.money, 50) << "their payments apply";
    world.tick();
    EXPECT_TRUE(dc->next->isHidden()) << "a question hides Next and Skip";
}

TEST_F(Dialogs, SkipOntoAClosingStageEndsTheSkip) {
    const auto dc = play({{"name=A", "text=one"}, {"name=A", "text=bye", "finished=1"}, {"name=A", "text=never"}});
    skip(*dc);  // used to go on forever: closing does not move the dialog on
    EXPECT_TRUE(dc->fakeRemoved);
    // The closing stage stays current, so the third stage is not reached.
    EXPECT_EQ(dc->curStage, 1);
}

TEST_F(Dialogs, AnAnswerShowsOnlyItsOwnStages) {
    // Picking the second answer sets selectedChoice to 2. From there a stage is shown if its
    // "option" is 2 or if it has none, so the path runs 0, 2, 4, 5. The answer is remembered,
    // which is why the last stage still shows after one without an option.
    const auto dc = play({{"name=A", "text=Which?", "choice1=One", "choice2=Two", "choice3=Three"},
                          {"name=A", "text=1", "option=1"},
                          {"name=A", "text=2", "option=2"},
                          {"name=A", "text=3", "option=3"},
                          {"name=A", "text=all"},
                          {"name=A", "text=2 again", "option=2"}});
    choose(*dc, 1);
    EXPECT_EQ(dc->selectedChoice, 2);
    EXPECT_EQ(dc->curStage, 2);
    leave(*dc);
    EXPECT_EQ(dc->curStage, 4) << "option 3 passed over";
    leave(*dc);
    EXPECT_EQ(dc->curStage, 5);
}

TEST_F(Dialogs, ARestartGoesBackToTheFirstStageAndKeepsTheAnswer) {
    const auto dc = play({{"name=A", "text=Again?", "choice1=Yes", "choice2=No"},
                          {"name=A", "text=again", "option=1", "restart=1"},
                          {"name=A", "text=done", "option=2"}});
    choose(*dc, 0);
    EXPECT_EQ(dc->curStage, 1);
    // The restart takes effect when its stage is left, not when it is entered: the stage is shown
    // first at index 1.
    leave(*dc);
    EXPECT_EQ(dc->curStage, 0);
    // The old answer stays stored until another is picked, so the value here is no sign that the
    // question has been answered again.
    EXPECT_EQ(dc->selectedChoice, 1);
    for (const auto& answer : dc->stages[0]->choiceButtons) EXPECT_FALSE(answer->isHidden()) << "offered again";
}

// A talk of several questions: an answer marked "return" leads back to its question, which
// offers every answer again; an answer without it goes on.
TEST_F(Dialogs, AnAnswerMarkedReturnLeadsBackToItsQuestion) {
    const auto dc = play({{"name=A", "text=hello"},
                          {"name=A", "text=Ask?", "choice1=One", "choice2=Two", "choice3=Go"},
                          {"name=A", "text=about one", "option=1", "return=1"},
                          {"name=A", "text=about two", "option=2", "return=1"},
                          {"name=A", "text=on we go"}});
    leave(*dc);
    const auto& question = *dc->stages[1];
    for (const int answer : {0, 1}) {
        choose(*dc, answer);
        // Answer 0 leads to stage 2. Answer 1 passes over that stage, whose option is 1, and lands
        // on 3.
        EXPECT_EQ(dc->curStage, 2 + answer);
        leave(*dc);
        ASSERT_EQ(dc->curStage, 1) << "back at the question after answer " << answer + 1;
        // The buttons of the question are brought up to date by a tick, so they are checked after
        // one.
        world.tick();
        EXPECT_TRUE(dc->next->isHidden()) << "the question waits for an answer";
        for (const auto& button : question.choiceButtons) EXPECT_FALSE(button->isHidden());
    }
    choose(*dc, 2);
    // Picking "Go" selects 3, and no stage has that option. Both optional stages are passed over
    // and play reaches the first one without a condition.
    EXPECT_EQ(dc->curStage, 4) << "the last answer goes on";
    skip(*dc);
    world.tick();
    EXPECT_TRUE(dc->fakeRemoved);
}

TEST_F(Dialogs, ADialogThatIsNotThereClosesAtOnce) {
    data.write("dialog_test.dat", dialogFile({{"name=A", "text=a"}}));
    // The file holds a single dialog, so 5 lies past its end and -1 before its start. Both take
    // the same way out.
    for (const int number : {5, -1}) {
        core::TraceCapture traces;
        const auto dc = DialogContainer::create(number, "dialog_test.dat");
        // The trace is written inside create(), before a tick has run. The dialog object is still
        // returned, with no stages, and closes itself on the next tick.
        EXPECT_TRUE(traces.contains("No dialog " + std::to_string(number))) << "told, not silent";
        world.tick();
        EXPECT_TRUE(dc->fakeRemoved) << number;
        EXPECT_TRUE(dc->stages.empty());
        world.tick(60);
        EXPECT_TRUE(dc->_removed);
    }
    core::TraceCapture traces;
    // A file that does not exist ends like a wrong number: an object comes back and closes on its
    // first tick.
    const auto missing = DialogContainer::create(0, "dialog_none.dat");
    world.tick();
    EXPECT_TRUE(missing->fakeRemoved);
}

TEST_F(Dialogs, AnUnknownBackdropIsSkippedAndTheDialogGoesOn) {
    // Where backdrops may be built, as in a full-screen dialog.
    struct FullScreen : DialogContainer {
        // The plain container answers false here, and then the request would be dropped before the
        // number is looked up, leaving the unknown backdrop untested.
        bool canCreateBacking() override { return true; }
    };
    // One scene record, so backdrop 7 has nothing to name.
    data.write("scenes.dat", "[one]\nbackground=none.png\n");
    data.write("dialog_test.dat", dialogFile({{"name=A", "text=a", "backing=7"}, {"name=A", "text=b"}}));
    definitions::quest::DialogDefinition::reset();
    core::TraceCapture traces;
    // Built by hand because DialogContainer::create() would make the base type. construct() has to
    // come before setup(), which loads the dialog.
    const auto dc = std::make_shared<FullScreen>();
    dc->construct();
    dc->setup(0, "dialog_test.dat");
    world.tick(10);
    EXPECT_TRUE(traces.contains("No backdrop 7"));
    EXPECT_FALSE(dc->backing);
    // The number stays at -1, so a failed request is not taken for a backdrop on show.
    EXPECT_EQ(dc->backingNumber, -1);
    dc->advance();
    EXPECT_EQ(dc->curStage, 1) << "the dialog goes on without it";
}

TEST_F(Dialogs, AnOverlayBuildsNoBackdropAndAStageUsesItsRequestOnce) {
    data.write("scenes.dat", "[one]\nbackground=none.png\n");
    const auto dc = play({{"name=A", "text=a", "backing=1"}, {"name=A", "text=b", "backing=0"}});
    EXPECT_FALSE(dc->canCreateBacking());
    EXPECT_FALSE(dc->backing);
    // The stage's own field is set back to -1 once handled, even though nothing was built, so the
    // same request is not handled again on later ticks.
    EXPECT_EQ(dc->stages[0]->backing, -1) << "used up";
    EXPECT_EQ(dc->backingNumber, -1);
    leave(*dc);
    // A request of 0 builds nothing, so it goes through where backdrops are not allowed, and the
    // number moves from -1 to 0.
    EXPECT_EQ(dc->backingNumber, 0) << "clearing works anywhere";
}

TEST_F(Dialogs, AnUnknownShipGrantIsSkipped) {
    core::TraceCapture traces;
    const auto dc = play({{"name=A", "text=a", "grantship=999"}, {"name=A", "text=b"}});
    dc->advance();
    EXPECT_EQ(dc->curStage, 1);
    // An unknown ship must not leave a null entry at the front of the player's list; an empty list
    // is fine.
    EXPECT_TRUE(player.ships.empty() || player.ships[0] != nullptr);
}
