// The bar, a prompt, a talk with an honour paragraph, a battle's loot counting up and a planet
// search's find, drawn headless on the game's real content and written to build/panel-bar.png,
// build/prompt.png, build/prompt-honour.png, build/loot-counting.png and
// build/planet-search.png for a person to look at.

#include <gtest/gtest.h>

#include <memory>

#include "base/WorldData.h"
#include "chance/ChancePanelFind.h"
#include "core/PlainRandom.h"
#include "definitions/TradeableDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "dialog/DialogPrompt.h"
#include "dialog/DialogPromptLootNotify.h"
#include "dialog/DialogPromptStage.h"
#include "dialog/DialogPromptStageDisplay.h"
#include "dialog/DialogPromptStageDisplayLoot.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "dialog/DialogPromptStageDisplayTalk.h"
#include "dialog/DialogPromptOption.h"
#include "dialog/Portrait.h"
#include "objects/PlanetPod.h"
#include "panels/BarItem.h"
#include "panels/BarPanel.h"
#include "platform/BitmapData.h"
#include "platform/Files.h"
#include "platform/Lib.h"
#include "qor/Machine.h"
#include "qor/font/BitmapFont.h"
#include "qor/font/PrintedBitmapFont.h"
#include "qor/resource/Resources.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/Reflection.h"
#include "scenes/DockedScene.h"
#include "src/support/GivenLoot.h"
#include "src/support/PromptWorld.h"
#include "support/Draws.h"
#include "support/HeadlessPlatform.h"
#include "support/Screenshot.h"
#include "support/TextBounds.h"

namespace {

// A prompt offering three answers, one of them a gamble.
class Negotiation : public dialog::DialogPrompt {
public:
    void _init() override {
        // An answer is its label, a key and, if it costs something, a price, split by slashes.
        // Only the bribe has a price, so only its button is checked for one.
        setup("A pirate frigate hails you. \"Your cargo or your life, trader.\"<n><n>Its guns are already warm.",
              {"Offer Small Bribe/bribe1/$500", "Beg for Mercy/beg1", "Fight!/fight"});
    }
};

// The end of a won fight as a captain's talk: the pirate's words and the honour paragraph.
class HonourTalk : public dialog::DialogPrompt {
public:
    void _init() override {
        // The HWN at the head of the second paragraph marks it as the honour paragraph, which
        // brings the one icon the test looks for.
        setup("The pirate captain curses over the open channel. \"Take what you want and be gone!\"<n><n>HWNWord of "
              "how you beat The Pirates spreads through the ports, and captains give way to a winner. Your honour "
              "rises by 1.",
              {"OK/ok"});
    }
};

// Runs a real machine with the port's scene on it, on a clock that moves only when a test ticks,
// so each picture is taken at a known moment of the animations.
class Screenshots : public ::testing::Test {
protected:
    // Declared first, so the platform is up before the scene below is created and goes down after
    // the scene and the machine are gone.
    support::HeadlessPlatform platform{960, 600};
    int clockMs = 0;
    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<scenes::DockedScene> scene = scenes::DockedScene::create();

    void SetUp() override {
        // The data directory comes first: the world, sheets and fonts set up after it are the
        // game's own content.
        platform::Files::setDataDir(VELLUMAR_SOURCE_DIR "/data");
        base::WorldData::loadDone = true;
        auto world = support::runningWorld();
        world->player->character = "derader";
        // Exactly the price of the bribe in the negotiation, so the player can just pay it.
        world->player->money = 500;
        // Only the sheets these tests draw from are loaded. A test that shows a picture from
        // another sheet must add that sheet's name here.
        qor::resource::SpriteSheetCollection::createWith(
            {"interface", "icons", "hexbacking", "insideship_backing", "bar_backing", "portrait-frame", "portraits",
             "quests", "particles", "portrait0001", "portrait0002", "portrait0003", "portrait0004", "portrait0005"});
        const std::vector<std::string> fonts = {"rexlia,8,0,-40,3", "Pixelation,1,0,0,-25"};
        qor::font::BitmapFont::init(&fonts);
        // Set before the machine is made, so that the machine never reads the real time. The clock
        // reads this fixture's clockMs and is good only while the fixture lives.
        qor::Machine::setClock([this] { return clockMs; });
        machine = qor::Machine::create(960, 600);
        machine->activate();
        machine->pushScene(scene);
        tick(220);  // past the port's fade-in
        // The tests create panels and prompts between ticks, so the port is named here as the
        // scene at work for them to join.
        qor::Machine::currentlyUpdatingScene = scene;
    }
    void TearDown() override {
        // The machine goes while the platform still stands, and the data directory is put back for
        // the tests that follow.
        machine = nullptr;
        platform::Files::reset();
    }
    // Each round moves the clock on by 10 ms before the machine looks at it, so tick(80) is 0.8
    // seconds of play.
    void tick(int n) {
        for (int k = 0; k < n; ++k) {
            clockMs += 10;
            machine->handleTimer();
        }
    }
    // The talk box's title icon stands in the caption strip above its rule, beside the title.
    void expectTitleIconInTheCaption(const dialog::DialogPromptStageDisplayTalk& talk,
                                     const std::vector<support::LaidOutText>& texts) const {
        // A failed ASSERT in a helper leaves only the helper; the test that called it runs on.
        ASSERT_TRUE(talk.promptIcon && talk.promptIcon->getImage());
        const auto box = support::boundsOf(talk, *scene);
        const auto icon = support::boundsOf(*talk.promptIcon, *scene);
        EXPECT_GE(icon.top, box.top) << icon;
        EXPECT_LE(icon.bottom, box.top + dialog::DialogPromptStageDisplayTalk::CAPTION_HEIGHT) << icon;
        for (const auto& title : support::textsUnder(texts, *talk.promptName))
            EXPECT_FALSE(icon.overlaps(title.box)) << title;
    }
    // A missing frame is reported here with the platform's error, but null is still returned, so a
    // caller must check it before reading pixels.
    std::shared_ptr<platform::BitmapData> shot(const std::string& name) {
        auto frame = support::screenshot(name);
        EXPECT_TRUE(frame) << platform::Lib::lastError();
        return frame;
    }
};


}  // namespace

TEST_F(Screenshots, TheBarShowsItsPatronsInTheirRows) {
    const auto bar = panels::BarPanel::create();
    tick(30);
    // Two drinks give two messages, and each should start with its own dash.
    for (int k = 0; k < 2; ++k) bar->allBarItems[0]->talk();
    tick(10);
    const auto frame = shot("panel-bar.png");
    ASSERT_TRUE(frame);
    EXPECT_GE(bar->allBarItems.size(), 4u);
    // A region left dark or undrawn stays under 0x60, so one bright pixel is proof enough that
    // something was drawn there.
    EXPECT_GE(support::brightest(*frame, 150, 100, 800, 160), 0x60u) << "the first row";
    // Each new message's dash stands apart before its first line, at the line's height.
    const auto texts = support::laidOutTexts(*scene);
    int dashes = 0;
    for (const auto& line : bar->allBarItems[0]->text) {
        // Only a message's first line carries the key. The lines it wraps onto have no dash and
        // are passed over.
        if (!line->vars->exists(panels::BarItem::BULLET_KEY)) continue;
        const auto said = support::textsUnder(texts, *line);
        ASSERT_EQ(said.size(), 2u) << "the line and its dash, and no other";
        // The line and its dash may come in either order, so they are told apart by their text.
        const auto& dash = said[0].text == "-" ? said[0] : said[1];
        const auto& words = said[0].text == "-" ? said[1] : said[0];
        EXPECT_LE(dash.box.right, words.box.left - 3) << dash << " before " << words;
        EXPECT_TRUE(dash.box.top >= words.box.top && dash.box.bottom <= words.box.bottom) << dash << " by " << words;
        ++dashes;
    }
    EXPECT_EQ(dashes, 2) << "one for each drink's words";
    bar->remove();
}

TEST_F(Screenshots, APromptShowsItsTalkAndAnswers) {
    auto prompt = std::make_shared<Negotiation>();
    prompt->construct();
    // The title and icon are set after construct() but before the first tick, while the display is
    // not yet built from them.
    prompt->title = "Pirates!";
    prompt->titleIcon = qor::resource::Resources::getImage("dialog-battlelost.png");
    tick(80);
    const auto frame = shot("prompt.png");
    ASSERT_TRUE(frame);
    EXPECT_GE(support::brightest(*frame, 200, 40, 760, 180), 0x60u) << "the talk box";
    const auto texts = support::laidOutTexts(*scene);
    expectTitleIconInTheCaption(*prompt->display->talkDisplay.at(0), texts);
    // Each answer's label, and its price under it, stand in the middle of the button, clear of
    // its icon.
    for (const auto& option : prompt->display->optionDisplay) {
        const auto button = support::boundsOf(*option, *scene);
        const auto icon = support::boundsOf(*option->icon, *scene);
        const auto label = support::textsUnder(texts, *option->text);
        ASSERT_EQ(label.size(), 1u) << option->opt->name;
        EXPECT_TRUE(button.contains(label[0].box)) << label[0] << " on " << button;
        // The sums of left and right are twice the centres, so a tolerance of 3 lets the label
        // stand at most 1.5 units off the button's middle.
        EXPECT_NEAR(label[0].box.left + label[0].box.right, button.left + button.right, 3) << label[0];
        // An answer without a picture has no icon to keep clear of.
        if (option->icon->getImage()) {
            EXPECT_FALSE(icon.overlaps(label[0].box)) << label[0];
        }
        if (!option->priceDisplay) continue;
        const auto price = support::textsUnder(texts, *option->priceDisplay);
        ASSERT_EQ(price.size(), 1u);
        EXPECT_TRUE(button.contains(price[0].box)) << price[0] << " on " << button;
        EXPECT_GE(price[0].box.top, label[0].box.bottom) << price[0] << " under " << label[0];
        EXPECT_NEAR(price[0].box.left + price[0].box.right, button.left + button.right, 3) << price[0];
    }
}

// A talk's words stand clear of the speaker's portrait, and an honour paragraph's of its icon:
// none runs under the icon (build/prompt-honour.png).
TEST_F(Screenshots, ATalksWordsStandClearOfThePortraitAndTheHonourIcon) {
    auto prompt = std::make_shared<HonourTalk>();
    prompt->construct();
    prompt->title = "Victory";
    prompt->character = std::make_shared<definitions::character::CharacterDefinition>();
    // The portrait must be one of the sheets loaded in SetUp, or there would be no picture to
    // measure the words against.
    prompt->character->portraitName = "portrait0003";
    tick(80);
    ASSERT_TRUE(shot("prompt-honour.png"));
    const auto& talk = *prompt->display->talkDisplay.at(0);
    ASSERT_TRUE(talk.characterDisplay);
    const auto portrait = support::boundsOf(*talk.characterDisplay->portrait, *scene);
    const auto texts = support::laidOutTexts(*scene);
    // The icon is found as a child of a line that has an image and is not pbf, the line's own
    // printed text.
    std::vector<support::Box> icons;
    for (const auto& line : talk.linesDisplay)
        if (line->children)
            for (const auto& c : *line->children)
                if (c.get() != line->pbf.get() && c->getImage()) icons.push_back(support::boundsOf(*c, *scene));
    ASSERT_EQ(icons.size(), 1u) << "the honour icon";
    int words = 0;
    for (const auto& line : talk.linesDisplay)
        for (const auto& text : support::textsUnder(texts, *line)) {
            ++words;
            // Screen x grows to the right, so each text must begin at least 8 units past the
            // portrait's right edge.
            EXPECT_GE(text.box.left, portrait.right + 8) << "clear of the portrait " << portrait << ": " << text;
            EXPECT_FALSE(icons[0].overlaps(text.box)) << "clear of the honour icon " << icons[0] << ": " << text;
        }
    // Guards the loop above, which would pass without checking anything if no text had been laid
    // out.
    EXPECT_GE(words, 3);
    prompt->remove();
}

TEST_F(Screenshots, TheLootOfAWonBattleCountsUpRowByRow) {
    auto loot = dialog::DialogPromptLootNotify::create();
    const auto& table = definitions::commodity::CommodityDefinition::allCommodities();
    ASSERT_GE(table.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        // The table is shared by the whole program, so the amount is set on a copy. The two lots
        // get 12 and 42.
        auto lot = qor::tools::Reflection::copyAs(table[k]);
        lot->amount = 12 + 30 * static_cast<int>(k);
        loot->rewardItems.push_back(lot);
    }
    // The null entry holds the place of the credits' row, whose sum is rewardCash. Code that walks
    // rewardItems must expect it.
    loot->rewardItems.push_back(nullptr);
    loot->rewardCash = 1450;
    auto prompt = std::make_shared<support::GivenLoot>();
    prompt->construct();
    prompt->title = "Victory!";
    prompt->loot = loot;
    loot->title = "Loot Recovered";
    loot->titleIcon = qor::resource::Resources::getImage("dialog-won.png");
    // One tick is enough to build the display, which the test needs in hand before it can time the
    // picture.
    tick(1);
    ASSERT_TRUE(prompt->display);
    // A loot stage gets its own kind of talk display; the cast gives null for any other, and the
    // test stops there.
    const auto display =
        std::dynamic_pointer_cast<dialog::DialogPromptStageDisplayLoot>(prompt->display->talkDisplay.at(0));
    ASSERT_TRUE(display);
    // Brings the display to its 170th tick however many it has already counted: from 1 it would
    // run 169 more.
    tick(170 - display->internalTicks);  // the credits' row is counting
    const auto frame = shot("loot-counting.png");
    ASSERT_TRUE(frame);
    EXPECT_GE(support::brightest(*frame, 300, 100, 660, 300), 0x60u) << "the rows";
    // Every row, its icon and its amount, stands inside the box below the caption strip.
    const auto texts = support::laidOutTexts(*scene);
    expectTitleIconInTheCaption(*display, texts);
    const auto box = support::boundsOf(*display, *scene);
    const double strip = box.top + dialog::DialogPromptStageDisplayTalk::CAPTION_HEIGHT;
    for (std::size_t row = 0; row < display->icons.size(); ++row) {
        const auto icon = support::boundsOf(*display->icons[row], *scene);
        EXPECT_TRUE(box.contains(icon)) << "icon " << row << " " << icon;
        EXPECT_GE(icon.top, strip) << "icon " << row;
        // icons and iconTexts run side by side, so the same index gives a row's picture and its
        // amount.
        const auto amount = support::textsUnder(texts, *display->iconTexts[row]);
        ASSERT_EQ(amount.size(), 1u) << row;
        EXPECT_GE(amount[0].box.top, strip) << amount[0];
        EXPECT_TRUE(box.contains(amount[0].box)) << amount[0];
        // The first row has none above it to compare with.
        if (row > 0) {
            EXPECT_FALSE(icon.overlaps(support::boundsOf(*display->icons[row - 1], *scene))) << "rows " << row;
        }
    }
    prompt->remove();
}

TEST_F(Screenshots, APlanetSearchReportsItsFind) {
    auto pod = objects::PlanetPod::create();
    pod->first = true;
    // One tick short of the full flight, so the single tick below ends it and starts the search.
    pod->progress = objects::PlanetPod::FLIGHT_TICKS - 1;
    // The search finds an item (roll 0 of 6) of any rarity.
    core::PlainRandom::script({support::drawForIndex(0, 6), 0.0});
    // The draws are scripted before this tick because the search takes them during it.
    tick(1);
    std::shared_ptr<qor::game::Entity> find;
    // The pod hands nothing back, so the find is looked up among the scene's entities, leaving out
    // those already removed.
    for (const auto& e : *scene->entities->every<chance::ChancePanelFind>())
        if (!e->_removed) find = e;
    ASSERT_TRUE(find) << "the pod's search raised its find";
    // The notice needs time to come up before the picture is taken, or the brightness check would
    // read an unfinished frame.
    tick(80);
    const auto frame = shot("planet-search.png");
    ASSERT_TRUE(frame);
    EXPECT_GE(support::brightest(*frame, 200, 40, 760, 180), 0x60u) << "the notice";
    find->remove();
}
