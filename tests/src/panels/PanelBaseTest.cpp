// The panel frame: its geometry at the wide window, the content shift of addChild, the
// scroll band and its slider, stacking rows, the shop tabs, shop rows and price marks.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "docked/ShopItem.h"
#include "gui/VerticalSlider.h"
#include "panels/PanelBase.h"
#include "qor/flash/display/Image.h"
#include "scenes/DockedScene.h"
#include "src/support/PromptWorld.h"

using panels::PanelBase;

namespace {

// Each call makes a fresh good, so a test may set its amount or flags without touching another
// row. Both names get the same text.
std::shared_ptr<definitions::commodity::CommodityDefinition> marketGood(const std::string& name, int price) {
    auto c = std::make_shared<definitions::commodity::CommodityDefinition>();
    c->name = name;
    c->shortName = name;
    c->price = price;
    return c;
}

// A shop that sells what its list says and buys back one good.
class Shop : public PanelBase {
public:
    // Feeds the sell mode. No amount is set on this good, so the 7 that the sell row must show
    // comes from the player's own commodities.
    TradeableList getSellingList() override { return {marketGood("Ore", 30)}; }
};

// PanelBase::create() would give a plain panel without the list above, so the shop is made by hand
// and construct() is run on it.
std::shared_ptr<Shop> shop() {
    auto s = std::make_shared<Shop>();
    s->construct();
    return s;
}

class Panels : public ::testing::Test {
protected:
    // Built anew for each test, and it outlives the panels, which are locals of the test's body.
    support::PromptWorld world;
};

}  // namespace

TEST_F(Panels, APlainPanelFillsTheWideWindowAndRaisesTheInputLayer) {
    const auto panel = PanelBase::create();
    EXPECT_EQ(panel->scrollAreaStart, 42);
    EXPECT_EQ(panel->scrollAreaEnd, 528);
    EXPECT_EQ(panel->scrollingExtent, 24);
    EXPECT_EQ(panel->i, 0);
    EXPECT_DOUBLE_EQ(panel->position->x, 0);
    EXPECT_DOUBLE_EQ(panel->position->y, -60);
    EXPECT_DOUBLE_EQ(panel->scaleX, 1.2);
    EXPECT_FALSE(panel->panicEvent) << "not at a port";
    // The layer number goes up by one while the panel stands, and remove() takes it back at once,
    // with no tick between.
    EXPECT_EQ(world.scene->guiLayerNumber, 1);
    panel->remove();
    EXPECT_EQ(world.scene->guiLayerNumber, 0);
}

TEST_F(Panels, ContentMovesByThePanelsOffset) {
    const auto panel = PanelBase::create();
    // The button moves by 70 and -30: 169 + 70 = 239 and 42 - 30 = 12. A child given to addChild
    // moves by 70 and -25, so 10, 10 becomes 80, -15 before the panel's scale.
    const auto button = panel->createButton("Buy", nullptr, 169, 42);
    EXPECT_DOUBLE_EQ(button->position->x, 239);
    EXPECT_DOUBLE_EQ(button->position->y, 12);
    auto child = qor::game::Entity::create();
    panel->addChild(child, 10, 10);
    world.tick();
    EXPECT_DOUBLE_EQ(child->position->x, panel->position->x + 80 * panel->scaleX);
    EXPECT_DOUBLE_EQ(child->position->y, panel->position->y - 15 * panel->scaleY);
}

TEST_F(Panels, RowsScrollOnlyWhenTheyOverflowTheBand) {
    const auto panel = PanelBase::create();
    panel->createSlider();
    panel->slider->scroll = 0.5;
    // A row takes 60, so 8 rows need 480 and fit the band of 528 - 42 = 486. Twelve need 720 and
    // overflow it. With the slider halfway, i is half of the 214 there is to scroll, 107.
    struct Case {
        int rows, scrollHeight, i;
    } cases[] = {{8, 0, 0}, {12, 214, 107}};
    for (const auto& c : cases) {
        // A new panel starts with an extent of 24, which would count on top of the rows' own
        // height.
        panel->scrollingExtent = 0;
        for (int k = 0; k < c.rows; ++k) panel->createShopItem(marketGood("Ore", 10));
        world.tick();
        EXPECT_EQ(panel->slider->scrollHeight, c.scrollHeight) << c.rows << " rows";
        EXPECT_EQ(panel->i, c.i) << c.rows << " rows";
        // Nothing was put in sellingList, so rebuilding the shop drops this case's rows before the
        // next case adds its own.
        panel->constructShop();
    }
}

TEST_F(Panels, ArrangeStacksRowsDownTheBandOrReversed) {
    const auto panel = PanelBase::create();
    std::vector<qor::game::Entity::Ptr> rows;
    for (int k = 0; k < 3; ++k) {
        rows.push_back(qor::game::Entity::create());
        rows.back()->setImage(qor::flash::display::Image::create(500, 40));
    }
    panel->i = 5;
    // A row's y is its centre: 42 for the band's top, 20 for half the picture's height, 60 for
    // each row above, less the scroll i. Row 1 stands at 42 + 20 + 60 - 5 = 117.
    panel->arrange(rows);
    EXPECT_DOUBLE_EQ(rows[0]->position->x, 460);
    EXPECT_DOUBLE_EQ(rows[1]->position->y, 42 + 20 + 60 - 5);
    // With a step of 50 and the order reversed, the last row takes the top at 57 and the first
    // drops two steps to 157.
    panel->arrange(rows, 50, true);
    EXPECT_DOUBLE_EQ(rows[2]->position->y, 42 + 20 - 5);
    EXPECT_DOUBLE_EQ(rows[0]->position->y, 42 + 20 + 100 - 5);
}

TEST_F(Panels, TheShopTabsRebuildTheRowsOfTheirMode) {
    const auto panel = shop();
    panel->constructShopFraming("Goods");
    EXPECT_EQ(panel->scrollAreaStart, 72);
    EXPECT_TRUE(panel->buyMode->selected);
    EXPECT_TRUE(panel->slider);
    panel->sellingList = {marketGood("Water", 10), marketGood("Grain", 12)};
    panel->constructShop();
    ASSERT_EQ(panel->shopItems.size(), 2u);
    EXPECT_EQ(panel->scrollingExtent, 120);
    world.world->player->commodities = {marketGood("Ore", 30)};
    world.world->player->commodities[0]->amount = 7;
    world.tick();
    // The second click finds the sell mode already on. The rows must be replaced and not added to,
    // so one is still expected.
    for (int twice = 0; twice < 2; ++twice) {
        world.click(*panel->sellMode, 100, 30);
        world.tick();
        ASSERT_EQ(panel->shopItems.size(), 1u);
    }
    EXPECT_TRUE(panel->selling);
    EXPECT_EQ(panel->shopItems[0]->amount, 7);
    EXPECT_EQ(panel->shopItems[0]->normalCost, 30);
    panel->remove();
    EXPECT_TRUE(panel->shopItems.empty());
}

TEST_F(Panels, AShopRowHoldsItsPartsAndColoursItsName) {
    const auto panel = PanelBase::create();
    const auto row = panel->createShopItem(marketGood("Water", 10));
    ASSERT_TRUE(row->children);
    EXPECT_EQ(row->children->size(), 4u) << "icon, name, price, Buy";
    EXPECT_EQ(row->cost, 10);
    EXPECT_FALSE(row->multi);
    EXPECT_EQ(row->viewportY1, 42);
    EXPECT_EQ((*row->children)[1]->viewportY2, 528) << "clipped with the row";

    auto plagued = marketGood("Corn", 12);
    plagued->illegal = true;
    plagued->infected = true;
    panel->sellMultiple = 1;
    // The second argument chooses the row's kind: 1 gives the row with amounts, 2 the one with
    // equipLogic, and leaving it out gives neither amounts nor a maximum to pick.
    const auto amounts = panel->createShopItem(plagued, 1);
    EXPECT_TRUE(amounts->multi);
    EXPECT_FALSE(amounts->theyHave) << "no market, no stock";
    EXPECT_EQ(amounts->buyingCap, -1);
    EXPECT_TRUE(amounts->amountMax);
    EXPECT_TRUE(panel->createShopItem(marketGood("Ore", 5), 2)->equipLogic);
}

TEST(PriceMarks, RatiosAboveTheStepsEarnMoreMarks) {
    support::PromptWorld world;
    const auto panel = PanelBase::create();
    // The order of the prices does not matter: 100 with 130 and 130 with 100 both give 3 marks. A
    // first price of zero still gives one mark.
    struct Case {
        int a, b, marks;
    } cases[] = {{100, 120, 2}, {100, 130, 3}, {130, 100, 3}, {100, 115, 1}, {100, 100, 1}, {0, 100, 1}, {0, 0, 1}};
    for (const auto& c : cases) EXPECT_EQ(panel->getPriceCount(c.a, c.b), c.marks) << c.a << " " << c.b;
    // A first price below the second is good for a buyer and bad for a seller, so the same pair
    // changes its answer with the mode.
    EXPECT_TRUE(panel->getPriceGood(90, 100));
    panel->selling = true;
    EXPECT_FALSE(panel->getPriceGood(90, 100));
}

TEST(ShopRowPrices, TheCostColourLeansRedForABadDealAndBlueForAGoodOne) {
    using docked::ShopItem;
    // Equal prices give the neutral colour. Its red is 0xBF = 191 and its blue 0x8D = 141, the
    // bounds that the dear colour is held against below.
    EXPECT_EQ(ShopItem::getColorForCost(false, 100, 100), 0xBF988Du);
    const auto red = [](std::uint32_t c) { return (c >> 16) & 0xFF; };
    const auto blue = [](std::uint32_t c) { return c & 0xFF; };
    const auto dear = ShopItem::getColorForCost(false, 200, 100);
    EXPECT_GT(red(dear), 191u);
    EXPECT_LT(blue(dear), 141u);
    EXPECT_EQ(ShopItem::getColorForCost(false, 400, 100), dear) << "the ratio stops at a half";
    const auto good = ShopItem::getColorForCost(true, 200, 100);
    EXPECT_GT(blue(good), red(good)) << "selling for double";
    EXPECT_EQ(ShopItem::getColorForCost(true, 100, 200), dear) << "selling for half is as bad as buying at double";
}
