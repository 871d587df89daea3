// The prompt panel: answers built from option strings, hits recorded from clicks (a gamble's
// once its roll has been clicked through), closing, the honour and quote texts, the roll's
// clicks and lights, and the big box of a long talk.

#include <gtest/gtest.h>

#include <memory>

#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "dialog/DialogPrompt.h"
#include "dialog/DialogPromptCharacterTalk.h"
#include "dialog/DialogPromptOption.h"
#include "dialog/DialogPromptRandomChance.h"
#include "dialog/DialogPromptStage.h"
#include "dialog/DialogPromptStageDisplay.h"
#include "dialog/DialogPromptStageDisplayChance.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "dialog/DialogPromptStageDisplayTalk.h"
#include "screens/Bar.h"
#include "qor/InputManager.h"
#include "qor/game/EntityLayer.h"
#include "qor/flash/display/Image.h"
#include "src/support/PromptWorld.h"
#include "support/DataFolder.h"

using dialog::DialogPrompt;

namespace {

// A prompt whose first stage offers the given answers.
class Offering : public DialogPrompt {
public:
    // Read by _init(), so it has to be filled before the prompt's first tick.
    std::vector<std::string> offered;
    void _init() override { setup("Hand over your cargo.", offered); }
};

// Ticks until the answers have slid in and can be clicked.
constexpr int PROMPT_SETTLE = 40;

class Prompts : public ::testing::Test {
protected:
    support::DataFolder data;
    support::PromptWorld world;

    // The answers are handed over after construct() and before the first tick. This works because
    // _init() runs in the update and not during construction; filling them after the tick would
    // leave the prompt without them.
    std::shared_ptr<Offering> shown(const std::vector<std::string>& options) {
        auto prompt = std::make_shared<Offering>();
        prompt->construct();
        prompt->offered = options;
        world.tick(PROMPT_SETTLE);
        return prompt;
    }
    // Clicks in the window's corner, away from the answers. A roll takes a click anywhere, so this
    // is enough to move it on. The click is acted on in the next tick, so callers tick afterwards.
    void clickAway() {
        qor::InputManager::mouse->x = 0;
        qor::InputManager::mouse->y = 0;
        qor::InputManager::mouse->handleMouseClick(0, 0);
    }
};

}  // namespace

TEST_F(Prompts, OptionStringsGiveLabelNameAndPrice) {
    // The parts are label, name and price, split at the slashes. Parts after the price are
    // dropped, and missing ones stay empty.
    const auto prompt = shown({"OK", "Pay/pay/$100/ignored", "Go/leave"});
    const auto& options = prompt->current->options;
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0]->name, "OK");
    // Without a name of its own an answer reports its label as the hit.
    EXPECT_EQ(options[0]->hitName(), "OK");
    EXPECT_EQ(options[1]->priceDisplay, "$100");
    EXPECT_EQ(options[2]->name, "Go");
    EXPECT_EQ(options[2]->nameOverride, "leave");
    EXPECT_EQ(options[2]->priceDisplay, "");
    EXPECT_EQ(prompt->findOptionDisplay("Go"), prompt->findOptionDisplay("leave")) << "label or name";
    EXPECT_FALSE(prompt->findOptionDisplay("LEAVE")) << "exact";
    EXPECT_EQ(prompt->getOptionDisplay("LEAVE"), prompt->findOptionDisplay("leave")) << "any case";
    EXPECT_FALSE(prompt->getOptionDisplay("Go")) << "by name only";
}

TEST_F(Prompts, StandsCentredAndScaledForTheWideWindowAndTakesTheInput) {
    const auto prompt = DialogPrompt::create();
    // An open prompt raises the scene's GUI layer number, and closing it brings the number back to
    // 0, as the next test checks.
    EXPECT_EQ(world.scene->guiLayerNumber, 1);
    EXPECT_DOUBLE_EQ(prompt->position->x, 480);
    EXPECT_DOUBLE_EQ(prompt->position->y, 264);
    EXPECT_DOUBLE_EQ(prompt->scaleX, 1.2);
    EXPECT_DOUBLE_EQ(prompt->conceptBacking->position->y, -60);
    EXPECT_EQ(prompt->title, "Attacked");
}

TEST_F(Prompts, ThePlainPanelClosesTheUpdateAfterItsOkIsClicked) {
    const auto prompt = DialogPrompt::create();
    world.tick(PROMPT_SETTLE);
    ASSERT_TRUE(prompt->display);
    const auto ok = prompt->display->optionDisplay.at(0);
    world.click(*ok);
    // The click is recorded in this tick and the panel starts to close in the following one. That
    // leaves one update in which a caller can read hit(); once the panel is closing, hit() is
    // false even for the answer that was clicked.
    world.tick();
    EXPECT_TRUE(prompt->hit("ok")) << "any case";
    EXPECT_FALSE(prompt->hit("okay"));
    EXPECT_FALSE(prompt->removing);
    world.tick();
    EXPECT_TRUE(prompt->removing);
    EXPECT_FALSE(prompt->hit("ok")) << "a closing panel reports no hit";
    EXPECT_EQ(world.scene->guiLayerNumber, 0);
}

TEST_F(Prompts, ADisabledAnswerIsNeverRecorded) {
    const auto prompt = shown({"Pay/pay", "Leave/leave"});
    const auto pay = prompt->getOptionDisplay("pay");
    // Disabling leaves the answer on the panel, so the click still lands on it but must not become
    // the last hit. After enableOption() the same click counts.
    pay->disableOption();
    world.click(*pay);
    world.tick();
    EXPECT_FALSE(prompt->lastHit);
    pay->enableOption();
    world.click(*pay);
    world.tick();
    EXPECT_TRUE(prompt->hit("PAY"));
}

TEST_F(Prompts, AGambleCountsOnlyOnceItsRollHasBeenClickedThrough) {
    const auto prompt = shown({"Leave/leave", "Offer/bribe1"});
    const auto offer = prompt->getOptionDisplay("bribe1");
    // Success is settled when the answer is set up, long before the click. The roll on screen only
    // plays out that result, which is why it can be compared at the end.
    const bool won = offer->opt->success;
    world.click(*offer);
    world.tick();
    EXPECT_FALSE(prompt->lastHit) << "the roll shows first";
    // The clicked gamble waits in hitQueue as its roll display, and lastHit stays empty until that
    // display is complete.
    const auto roll = prompt->hitQueue;
    ASSERT_TRUE(roll);
    EXPECT_EQ(prompt->randomChoiceDisplay, roll);
    // The answer keeps its chance in percent and the roll display works with fractions, so a
    // chance of 30 becomes a target of 0.3.
    EXPECT_DOUBLE_EQ(roll->target, offer->opt->chance / 100.0);
    // The roll comes in after a delay. Clicking before it has settled would test the wrong state.
    world.tick(60);
    EXPECT_DOUBLE_EQ(roll->position->x, 480) << "slid in after its delay";
    clickAway();
    world.tick();
    EXPECT_FALSE(roll->complete) << "the first click skips the swing";
    // The swing ends at tick 250, so a skip has to put the counter past that.
    EXPECT_GT(roll->internalTicks, 250);
    clickAway();
    world.tick();
    EXPECT_TRUE(roll->complete);
    // One more tick is needed: the prompt sees the completed roll, records the answer as the last
    // hit and lets go of the display.
    world.tick();
    EXPECT_TRUE(prompt->hit("bribe1"));
    EXPECT_EQ(prompt->lastHitSuccessful, won);
    EXPECT_FALSE(prompt->randomChoiceDisplay);
    EXPECT_TRUE(roll->_removed);
}

TEST_F(Prompts, HonourTextsMarkGainsAndLossesAndChangeThePlayer) {
    // The [honor] section holds the honour lines, [prompttitles] the panel's title for each
    // context, and the section named after the context the text for each faction, with "default"
    // as the fallback.
    data.write("quotes.dat",
               "[honor]\nbeg=You lost <HONOR> honour.\nwon=<FACTION> respects you: +<HONOR>.\n"
               "[prompttitles]\nwon=Victory\n[won]\ndefault=Anyone beaten.\npirates=Pirates beaten.\n");
    auto& player = *world.world->player;
    player.honor = 500;
    const auto prompt = DialogPrompt::create();
    // No change of honour gives no text at all, so nothing is appended to the prompt.
    EXPECT_EQ(prompt->genericHonorText("beg", 0), "");
    // The call does two things: it returns the text and applies the change to the player, 500 - 50
    // = 450. The text shows the amount without its sign, because the marker in front, HLS for a
    // loss and HWN for a gain, already tells the direction.
    EXPECT_EQ(prompt->genericHonorText("beg", -50), "<n><n>HLSYou lost 50 honour.");
    EXPECT_DOUBLE_EQ(player.honor, 450);
    // Nine characters cover the two line breaks and the three-letter marker.
    EXPECT_EQ(prompt->genericHonorText("beg", 10).substr(0, 9), "<n><n>HWN") << "a gain";

    prompt->setTextFromCharacter("won");
    EXPECT_EQ(prompt->defaultText, "Anyone beaten.") << "no character: the default entry";
    EXPECT_EQ(prompt->title, "Victory");
    prompt->character = std::make_shared<definitions::character::CharacterDefinition>();
    prompt->character->faction = std::make_shared<definitions::factions::FactionDefinition>();
    // The two names serve different ends: the short name picks the entry in the context's section,
    // matching "pirates" despite its capital, and the full name is put in place of <FACTION>.
    prompt->character->faction->name = "The Pirates";
    prompt->character->faction->shortName = "Pirates";
    prompt->character->targetShipLevel = 40;
    prompt->setTextFromCharacter("won");
    EXPECT_EQ(prompt->defaultText, "Pirates beaten.");
    player.honor = 0;
    // Appends to the text already there instead of replacing it, so setTextFromCharacter() has to
    // come first.
    prompt->setHonorFromCharacter();
    EXPECT_EQ(prompt->defaultText, "Pirates beaten.<n><n>HWNThe Pirates respects you: +100.");
    // A player at the maximum can gain nothing, so no second honour line is added and the text
    // stays as it was.
    player.honor = definitions::character::PlayerDefinition::MAX_HONOR;
    prompt->setHonorFromCharacter();
    EXPECT_EQ(prompt->defaultText, "Pirates beaten.<n><n>HWNThe Pirates respects you: +100.") << "at the most";
}

TEST(PromptIcons, TheAnswerIconFollowsItsName) {
    // Case matters in the name: "Pay Compensation" gets the compensation icon, while "pay
    // compensation" falls back to the label's "pay". A numbered bribe is an offer, but plain
    // "bribe" has its own key, and an empty name leaves the choice to the label.
    struct Case {
        const char* label;
        const char* name;
        const char* key;
    } cases[] = {{"Fight!", "fight", "fight!"},         {"Plead", "beg2", "beg"},
                 {"Beg for Mercy", "", "beg"},          {"Pay", "Pay Compensation", "compensate"},
                 {"Use", "Free Pass", "bountypass"},    {"Offer", "bribe2", "bribeoffer"},
                 {"Bribe", "bribe", "bribe"},           {"Sorry", "mistake", "mistake"},
                 {"Pay", "pay compensation", "pay"}};
    for (const auto& c : cases) EXPECT_EQ(DialogPrompt::optionIconKey(c.label, c.name), c.key) << c.label;
}

TEST_F(Prompts, ARollIgnoresClicksUpToTick10SkipsFromTick11AndCompletesFromTick250) {
    // The roll shown by itself, from a stage's chance item (no prompt adds one but by hand).
    const auto prompt = DialogPrompt::create();
    prompt->createStage();
    // Target and roll are equal on purpose, to test the tie.
    prompt->addRandomDisplay(0.3, 0.3);
    const auto item = std::dynamic_pointer_cast<dialog::DialogPromptRandomChance>(prompt->current->talk.at(0));
    ASSERT_TRUE(item);
    // Makes the roll see a click exactly on its tick t: it runs the world up to tick t - 1,
    // clicks, and ticks once more. For t = 10 on a new roll that is nine ticks, the click, and the
    // tenth. The roll must not be past t - 1 already.
    const auto clickOnTick = [this](dialog::DialogPromptStageDisplayChance& roll, int t) {
        world.tick(t - 1 - roll.internalTicks);
        clickAway();
        world.tick();
    };
    const auto lights = [](dialog::DialogPromptStageDisplayChance& roll) {  // told apart without the sheet
        roll.greenLight = qor::flash::display::Image::create(1, 1);
        roll.redLight = qor::flash::display::Image::create(2, 2);
    };
    const auto early = dialog::DialogPromptStageDisplayChance::create(item);
    lights(*early);
    clickOnTick(*early, 10);
    EXPECT_EQ(early->internalTicks, 10) << "ignored";
    clickOnTick(*early, 11);
    // The counter stood at 10, so this single tick with a click took it straight to 251.
    EXPECT_EQ(early->internalTicks, 251) << "skipped to the end";
    // The skipping tick does not show the result yet. The light and the call to click appear one
    // tick later, and only another click completes the roll.
    EXPECT_TRUE(early->clickToContinue->isHidden());
    world.tick();
    EXPECT_FALSE(early->clickToContinue->isHidden());
    EXPECT_EQ(early->light->getImage(), early->redLight) << "a tie is a failure";
    EXPECT_FALSE(early->complete);
    clickAway();
    world.tick();
    EXPECT_TRUE(early->complete);

    // Just above the target of 0.3, so the light must now be green. The same item serves a second
    // display, which starts again from tick 0.
    item->rollb = 0.31;
    const auto late = dialog::DialogPromptStageDisplayChance::create(item);
    lights(*late);
    // From tick 250 on a click completes the roll instead of skipping, even though the result has
    // not been shown.
    clickOnTick(*late, 250);
    EXPECT_TRUE(late->complete) << "the swing has ended";
    EXPECT_TRUE(late->clickToContinue->isHidden()) << "the result shows only after tick 250";
    world.tick();
    EXPECT_EQ(late->light->getImage(), late->greenLight);
}

TEST_F(Prompts, SevenLinesOfTalkTakeTheBigBox) {
    // Puts both box images on the test's sheet, so that getImage() returns one and its id can be
    // compared.
    data.sheet({"dialogtextcontainer.png", "dialogtextcontainerbig.png"});
    struct Case {
        int lines;
        const char* box;
    } cases[] = {{6, "dialogtextcontainer.png"}, {7, "dialogtextcontainerbig.png"}};
    for (const auto& c : cases) {
        auto item = std::make_shared<dialog::DialogPromptCharacterTalk>();
        item->text = "line";
        // One line is there already, so n lines need n - 1 breaks.
        for (int k = 1; k < c.lines; ++k) item->text += "<n>line";
        const auto talk = dialog::DialogPromptStageDisplayTalk::create(item);
        EXPECT_EQ(talk->lines.size(), static_cast<std::size_t>(c.lines));
        ASSERT_TRUE(talk->getImage());
        EXPECT_EQ(talk->getImage()->id, c.box) << c.lines;
    }
}

TEST_F(Prompts, TheRollsBarIsTheStandardSliderOnThePromptsLayer) {
    const auto prompt = DialogPrompt::create();
    prompt->createStage();
    prompt->addRandomDisplay(0.5, 0.6);
    const auto item = std::dynamic_pointer_cast<dialog::DialogPromptRandomChance>(prompt->current->talk.at(0));
    // createBar() is called directly, so the bar can be checked without running the roll.
    const auto bar = dialog::DialogPromptStageDisplayChance::create(item)->createBar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->front);
    // The bar and its front are separate entities, and both need the right layer: a front left on
    // another one would be drawn apart from its bar. The cast gives the list a single element
    // type.
    for (const qor::game::Entity* part : {static_cast<qor::game::Entity*>(bar.get()), bar->front.get()}) {
        // An entity holds its layer weakly, so it has to be locked before use.
        const auto layer = part->layer.lock();
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->name, "gui7");
        EXPECT_TRUE(part->getIsScreenCoordinates());
    }
}
