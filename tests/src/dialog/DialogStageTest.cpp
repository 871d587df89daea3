// One stage of a scripted dialog: its box, the typewriter, the speaker's colour and face,
// and answers that cost money.

#include <gtest/gtest.h>

#include <memory>
#include <numeric>

#include "core/Trace.h"
#include "definitions/character/PlayerDefinition.h"
#include "dialog/DialogStage.h"
#include "src/support/PromptWorld.h"

using dialog::DialogStage;

namespace {

class Stages : public ::testing::Test {
protected:
    support::PromptWorld world;

    // Name, text and choices are set between create() and the first tick, because that tick builds
    // the lines and buttons from them. It types no character yet, so a test starts with the
    // typewriter at zero.
    std::shared_ptr<DialogStage> built(const std::string& text, std::vector<std::string> choices = {},
                                       const std::string& name = "Hardgrove") {
        auto stage = DialogStage::create();
        stage->name = name;
        stage->text = text;
        stage->choices = std::move(choices);
        world.tick();
        return stage;
    }
    static std::string lines(int n) {
        std::string text = "line";
        for (int i = 1; i < n; ++i) text += "<n>line";
        return text;
    }
    // Adds up the wrapped lines, so the breaks between them do not count. This is the number of
    // updates the typewriter needs.
    static std::size_t characters(const DialogStage& stage) {
        return std::accumulate(stage.textLines.begin(), stage.textLines.end(), std::size_t{0},
                               [](std::size_t sum, const std::string& l) { return sum + l.size(); });
    }
};

}  // namespace

TEST_F(Stages, SevenLinesTakeTheBigBoxAndPushTheAnswersDown) {
    // Six lines are the most the small box takes. The seventh moves the box from 200 to 285 and
    // the first answer from 330 to 525; further answers follow at steps of 75 in either case.
    struct Case {
        int lines;
        double y;
        double firstChoice;
    } cases[] = {{6, 200, 330}, {7, 285, 525}};
    for (const auto& c : cases) {
        const auto stage = built(lines(c.lines), {"Yes", "No"});
        EXPECT_EQ(stage->textLines.size(), static_cast<std::size_t>(c.lines));
        EXPECT_EQ(stage->bigBox, c.lines > 6);
        EXPECT_DOUBLE_EQ(stage->position->y, c.y);
        EXPECT_DOUBLE_EQ(stage->position->x, 544);
        EXPECT_DOUBLE_EQ(stage->choiceButtons.at(0)->position->y, c.firstChoice);
        EXPECT_DOUBLE_EQ(stage->choiceButtons.at(1)->position->y, c.firstChoice + 75);
    }
}

TEST_F(Stages, TheTypewriterShowsACharacterATickAndAClickCompletesIt) {
    const auto stage = built(lines(3) + " and more words to type out");
    const std::size_t total = characters(*stage);
    for (int i = 0; i < 3; ++i) stage->updateCurrent();
    EXPECT_EQ(stage->displayedText[0], "lin");
    // finishText() returns whether the text was complete before the call. A first click therefore
    // only fills in the rest, and a second one may move the dialog on.
    EXPECT_FALSE(stage->finishText()) << "it was still typing";
    EXPECT_EQ(stage->displayedText, stage->textLines);
    EXPECT_TRUE(stage->finishText());

    const auto again = built(lines(3) + " and more words to type out");
    // Exactly as many updates as characters: moving to the next line must not cost a tick of its
    // own.
    for (std::size_t i = 0; i < total; ++i) again->updateCurrent();
    EXPECT_EQ(again->displayedText, again->textLines) << "one character per tick";
    EXPECT_TRUE(again->finishText());
    // The fade gains 0.05 per update and is done after 20, well before this text has been typed.
    EXPECT_DOUBLE_EQ(again->alpha, 1);

    // An empty text still gives one line, an empty one, and counts as finished at once, so such a
    // stage cannot get stuck typing.
    const auto empty = built("");
    EXPECT_EQ(empty->textLines.size(), 1u);
    EXPECT_TRUE(empty->finishText());
}

TEST_F(Stages, SpeakersHaveTheirColourAndFace) {
    EXPECT_EQ(DialogStage::textColorFor("Hardgrove"), 0x96AA87);
    EXPECT_EQ(DialogStage::textColorFor("Derader"), 0x9A99AA);
    // The lookup is exact: a leading space or a small first letter already gives no colour. That
    // is why the stage has to trim its name before the colour is asked for.
    EXPECT_EQ(DialogStage::textColorFor(" Derader"), DialogStage::NO_COLOUR);
    EXPECT_EQ(DialogStage::textColorFor("derader"), DialogStage::NO_COLOUR);

    const auto padded = built("hi", {}, " Derader ");
    EXPECT_EQ(padded->name, "Derader") << "trimmed once the label is made";
    EXPECT_EQ(padded->getTextColor(), 0x9A99AA);
    EXPECT_EQ(padded->portraitImage(), "portrait0009.png");
    EXPECT_EQ(built("hi", {}, "Mad Harry")->portraitImage(), "portrait0003.png");
    core::TraceCapture traces;
    // An unknown speaker gets portrait0000.png instead of no picture.
    EXPECT_EQ(built("hi", {}, "Nobody Known")->portraitImage(), "portrait0000.png");
}

TEST_F(Stages, ATwoLineAnswerIsCentredOnItsButton) {
    const auto stage = built("hi", {"first<n>second<n>third"});
    const auto& button = stage->choiceButtons.at(0);
    ASSERT_TRUE(button->children);
    std::vector<double> offsets;
    // Each line of the answer is a child of the button. Lines are 13 apart and centred as a block,
    // so with three of them the middle one sits at 0.
    for (const auto& line : *button->children) offsets.push_back(line->childOffsetY);
    EXPECT_EQ(offsets, (std::vector<double>{-13, 0, 13}));
}

TEST_F(Stages, AnAnswerWithAPriceHidesWhenThePlayerCannotPayAndChargesWhenTaken) {
    auto& player = *world.world->player;
    const auto stage = built("Pay up?", {"Pay", "Refuse"});
    // The price belongs to the first answer and is compared with the player's money on each
    // update, so the button can go and come back while the stage is shown.
    stage->price = 500;
    player.money = 499;
    stage->updateCurrent();
    // An answer that cannot be paid is moved far below the window instead of being removed, so the
    // indices of the other answers stay the same.
    EXPECT_GT(stage->choiceButtons[0]->position->y, 5000);
    // The second answer keeps its place at 330 + 75 and does not move up into the gap.
    EXPECT_DOUBLE_EQ(stage->choiceButtons[1]->position->y, 405);
    player.money = 500;
    stage->updateCurrent();
    EXPECT_DOUBLE_EQ(stage->choiceButtons[0]->position->y, 330);
    // Lets the typing and the fade finish first, so that the click is taken as an answer.
    for (int i = 0; i < 60; ++i) stage->updateCurrent();
    world.tick(60);
    world.click(*stage->choiceButtons[0], 400, 40);
    world.tick();
    // The index of the answer taken. Its price has been charged: 500 - 500 = 0.
    EXPECT_EQ(stage->choicesHit(), 0);
    EXPECT_EQ(player.money, 0);
}

TEST_F(Stages, ALeftStageStartsOverWhenShownAgain) {
    const auto stage = built("hello", {"Yes"});
    // More than the 20 updates of the fade and the five letters of the text, so the reset starts
    // from a fully shown stage.
    for (int i = 0; i < 30; ++i) stage->updateCurrent();
    stage->reset();
    EXPECT_DOUBLE_EQ(stage->alpha, 0);
    EXPECT_TRUE(stage->isHidden());
    EXPECT_TRUE(stage->choiceButtons[0]->isHidden());
    EXPECT_EQ(stage->displayedText[0], "");
    // reset() hides the buttons, and this call brings them back. Without it the stage would fade
    // in again with no answers to click.
    stage->aboutToDisplay();
    EXPECT_FALSE(stage->choiceButtons[0]->isHidden());
    stage->updateCurrent();
    // The first step of the fade, which shows that it starts from 0 again.
    EXPECT_DOUBLE_EQ(stage->alpha, 0.05);
}
