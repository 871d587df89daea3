// The loot shown after a won battle: rows that come up 50 ticks apart, amounts that count up
// over 40 ticks as their row comes up, a click that shows everything at once, and icons set
// on their column by their visible pixels.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/item/BridgeItem.h"
#include "definitions/item/ItemDefinition.h"
#include "dialog/DialogPrompt.h"
#include "dialog/DialogPromptLootNotify.h"
#include "dialog/DialogPromptStage.h"
#include "dialog/DialogPromptStageDisplay.h"
#include "dialog/DialogPromptStageDisplayLoot.h"
#include "platform/Files.h"
#include "qor/InputManager.h"
#include "qor/font/BitmapFont.h"
#include "qor/flash/display/Image.h"
#include "src/support/GivenLoot.h"
#include "src/support/PanelSheets.h"
#include "src/support/PromptWorld.h"

using dialog::DialogPromptStageDisplayLoot;

namespace {

// Tests the loot display through a real prompt, so what is checked is what the prompt's stage
// built. shown() fills a loot notice, hands it to the prompt kept in the fixture and ticks the
// world once, which builds the stage and its display. The tests then drive that display by ticks
// or by a click and read back its icons and texts, which are two lists matched by index. The font
// must be loaded from the data directory before a display is made, because the rows' wording is
// read back from the text entities.
class LootDisplay : public ::testing::Test {
protected:
    support::PromptWorld world;
    support::PanelSheets sheets;  // the box's picture

    // The game's font, so that the rows' texts are written and can be read back.
    void SetUp() override {
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        qor::font::BitmapFont::init();
    }
    void TearDown() override { platform::Files::reset(); }

    // The loot of a battle as the loot prompt's stage shows it.
    std::shared_ptr<DialogPromptStageDisplayLoot> shown(const dialog::DialogPromptLootNotify::Goods& goods, int cash) {
        auto loot = dialog::DialogPromptLootNotify::create();
        loot->rewardItems = goods;
        loot->rewardCash = cash;
        prompt = std::make_shared<support::GivenLoot>();
        // The loot is handed over after construct() but before the first tick, because that tick
        // builds the stage from it.
        prompt->construct();
        prompt->loot = loot;
        world.tick();  // the prompt builds its stage
        // The cast gives null if the first talk display is of another kind, so each test asserts
        // the result before using it.
        return std::dynamic_pointer_cast<DialogPromptStageDisplayLoot>(prompt->display->talkDisplay.at(0));
    }
    static std::shared_ptr<definitions::commodity::CommodityDefinition> water(int amount) {
        auto lot = std::make_shared<definitions::commodity::CommodityDefinition>();
        lot->name = "Water";
        lot->amount = amount;
        return lot;
    }
    template <class Item> static std::shared_ptr<Item> item(const std::string& name) {
        auto i = std::make_shared<Item>();
        i->name = name;
        return i;
    }
    // Reads the wording last written to a row's text entity, or an empty string if none has been
    // written; a row that does not exist throws from at().
    static std::string text(const DialogPromptStageDisplayLoot& loot, std::size_t row) {
        const auto& e = *loot.iconTexts.at(row);
        return e.vars->exists("oldText") ? e.vars->get("oldText").toString() : std::string();
    }
    // Gives one flag per row, taken from its icon. The text is compared with the icon on the way,
    // so a row that shows only one of the two fails the calling test even if the flags are as
    // expected.
    static std::vector<bool> visible(const DialogPromptStageDisplayLoot& loot) {
        std::vector<bool> out;
        for (std::size_t i = 0; i < loot.icons.size(); ++i) {
            EXPECT_EQ(loot.icons[i]->isHidden(), loot.iconTexts[i]->isHidden()) << "icon and text go together";
            out.push_back(!loot.icons[i]->isHidden());
        }
        return out;
    }
    // Ticks the display until its own count reaches t.
    void tickTo(const DialogPromptStageDisplayLoot& loot, int t) { world.tick(t - loot.internalTicks); }
    // The click is only recorded here; the display reacts to it on the next tick, so a tick has to
    // follow.
    void clickAway() {
        qor::InputManager::mouse->x = 0;
        qor::InputManager::mouse->y = 0;
        qor::InputManager::mouse->handleMouseClick(0, 0);
    }

    std::shared_ptr<support::GivenLoot> prompt;
};

}  // namespace

TEST_F(LootDisplay, RowsComeUpFiftyTicksApartAndTheirAmountsCountUp) {
    // The null entry among the goods stands for the cash row, which takes its amount from the
    // second argument.
    const auto loot = shown({water(12), item<definitions::item::ItemDefinition>("Laser"), nullptr}, 500);
    ASSERT_TRUE(loot);
    // Three rows at 50 ticks each make 150. The laser has no amount to count, so its count-up name
    // is empty and its number 0.
    EXPECT_EQ(loot->revealTime, 150);
    EXPECT_EQ(loot->countUpNames, (std::vector<std::string>{"Water", "", "Credits"}));
    EXPECT_EQ(loot->countUpNumbers, (std::vector<int>{12, 0, 500}));

    // The steps must be in rising order, since the display is only ever ticked forward. Counts are
    // cut to whole numbers: at tick 188 the cash has done 39 of its 40 steps, 500 * 39 / 40 =
    // 487.5, and reads $487, while one tick later it is complete. Before its count starts, a
    // hidden row already holds wording, the full amount for water and plain "Credits" for cash.
    struct Step {
        int tick;
        std::vector<bool> rows;
        std::vector<std::string> texts;
    } steps[] = {
        {50, {false, false, false}, {"12 Water", "Laser", "Credits"}},
        {51, {true, false, false}, {"0 Water", "Laser", "Credits"}},
        {88, {true, false, false}, {"11 Water", "Laser", "Credits"}},
        {89, {true, false, false}, {"12 Water", "Laser", "Credits"}},
        {99, {true, false, false}, {"12 Water", "Laser", "Credits"}},
        {100, {true, true, false}, {"12 Water", "Laser", "Credits"}},
        {150, {true, true, true}, {"12 Water", "Laser", "$12"}},
        {188, {true, true, true}, {"12 Water", "Laser", "$487"}},
        {189, {true, true, true}, {"12 Water", "Laser", "$500"}},
        {400, {true, true, true}, {"12 Water", "Laser", "$500"}},
    };
    for (const auto& s : steps) {
        tickTo(*loot, s.tick);
        EXPECT_EQ(visible(*loot), s.rows) << "tick " << s.tick;
        for (std::size_t i = 0; i < s.texts.size(); ++i) EXPECT_EQ(text(*loot, i), s.texts[i]) << "tick " << s.tick;
    }
    // Reaching the end by waiting must not set the flag that a click sets.
    EXPECT_FALSE(loot->speedingThrough);
}

// Runs far beyond the 40 counting ticks, for the newest row and for older ones, with totals such
// as 1 and 7 that do not divide evenly into 40 steps. The asserts stop at the first bad value
// instead of reporting up to 10000 combinations.
TEST_F(LootDisplay, ACountNeverPassesItsTotal) {
    for (int ticks = 0; ticks < 1000; ++ticks)
        for (const bool newest : {true, false})
            for (const int total : {1, 7, 12, 500, 99999}) {
                const int v = DialogPromptStageDisplayLoot::countedValue(total, newest, ticks);
                ASSERT_LE(v, total) << ticks;
                ASSERT_GE(v, 0) << ticks;
            }
}

TEST_F(LootDisplay, AClickShowsEveryRowWithItsFullAmountAndNoCashReadsCredits) {
    const auto loot = shown({water(12), water(3), nullptr}, 0);
    ASSERT_TRUE(loot);
    ASSERT_LE(loot->internalTicks, 1) << "long before any row would come up";
    clickAway();
    world.tick();
    EXPECT_TRUE(loot->speedingThrough);
    EXPECT_EQ(visible(*loot), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(text(*loot, 0), "12 Water");
    EXPECT_EQ(text(*loot, 1), "3 Water");
    EXPECT_EQ(text(*loot, 2), "Credits") << "no cash: nothing counts";
    // About now an unhurried second row would just have come up and would read "0 Water", so an
    // unchanged text shows that the click ended the counting for good.
    world.tick(100);
    EXPECT_EQ(text(*loot, 1), "3 Water");
}

// Each row stands below the box's caption strip, 35 under the one before; its icon's visible
// pixels are centred on the column at whole pixels, and a picture taller than its row is
// shrunk to fit it.
TEST_F(LootDisplay, AnIconsVisiblePixelsAreCentredOnTheColumnAtWholePixels) {
    using qor::flash::display::Image;
    // The visible middle of such a picture is (left + 40) / 2, while the picture's own middle is
    // 20. A margin of 10 gives 25, so the icon must move 5 to the left to put its visible part on
    // the column.
    const auto margined = [](int left, int height = 20) {
        auto image = Image::create(40, height);
        image->whiteSpaceLeft = left;  // visible from x = left to 40
        return image;
    };
    auto even = item<definitions::item::ItemDefinition>("Even");
    even->im = margined(10);
    auto odd = item<definitions::item::ItemDefinition>("Odd");
    odd->im = margined(11);
    auto bridge = item<definitions::item::BridgeItem>("Bridge");
    bridge->im = margined(0);
    auto tall = item<definitions::item::ItemDefinition>("Tall");
    tall->im = margined(0, 64);
    const auto loot = shown({even, odd, bridge, tall}, 0);
    ASSERT_TRUE(loot);
    const double first = loot->icons[0]->childOffsetY;
    EXPECT_GE(first - 10, -loot->getHeight() / 2 + DialogPromptStageDisplayLoot::CAPTION_HEIGHT)
        << "the first row's icon is below the caption strip";
    // The column is at -160. "Even" is 5 off and lands on -165; "Odd" is 5.5 off and its -165.5
    // becomes the whole pixel -165. A bridge item is drawn at 0.75, and the picture 64 high is
    // halved to 32.
    struct Case {
        double x, y, scale;
    } cases[] = {{-165, 0, 1}, {-165, 35, 1}, {-160, 70, 0.75}, {-160, 105, 0.5}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& icon = *loot->icons[i];
        EXPECT_EQ(icon.childOffsetX, cases[i].x) << i;
        EXPECT_EQ(icon.childOffsetY, first + cases[i].y) << i;
        EXPECT_EQ(icon.scaleX, cases[i].scale) << i;
        EXPECT_EQ(loot->iconTexts[i]->childOffsetX, -130) << i;
        EXPECT_EQ(loot->iconTexts[i]->childOffsetY, first + cases[i].y) << i;
    }
    // The fourth row's middle is 105 below the first, and 16 is half the height of its shrunken
    // picture.
    EXPECT_LE(first + 105 + 16, loot->getHeight() / 2) << "four rows fit the box";
}
