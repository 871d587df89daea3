// The market and its rows: the amount limits a row keeps every tick, the trades of the Buy
// and Sell tabs with money, hold, stock, profit and experience, and the sales that must not
// count.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "docked/ShopItem.h"
#include "screens/Bar.h"
#include "panels/CommodityMarket.h"
#include "qor/InputManager.h"
#include "qor/font/BitmapFont.h"
#include "qor/tools/Mouse.h"
#include "src/support/PanelSheets.h"
#include "src/support/PromptWorld.h"

using definitions::commodity::CommodityDefinition;
using docked::ShopItem;
using panels::CommodityMarket;

namespace {

// Exercises CommodityMarket and its rows against a player with a known purse and hold. Each market
// gets its goods, prices and stock from the test, then builds its rows. The tests set amounts or
// press the row's buttons, tick, and compare money, stock and the carried lots with sums worked
// out by hand. Selling uses the same rows, rebuilt after the market's `selling` flag is set.
std::shared_ptr<CommodityDefinition> good(const std::string& name, int price) {
    auto c = std::make_shared<CommodityDefinition>();
    c->name = name;
    c->shortName = name;
    c->price = price;
    return c;
}

class PortMarket : public ::testing::Test {
protected:
    support::PromptWorld world;
    support::PanelSheets sheets;
    // Refers into `world`, which must therefore be declared first.
    definitions::character::PlayerDefinition& player = *world.world->player;

    void SetUp() override {
        auto ship = std::make_shared<definitions::ship::ShipDefinition>();
        // The hold of 100 and the purse of 1000 are the starting figures for the sums in the tests
        // below, unless a test sets its own.
        ship->cargoSpace = 100;
        player.ships = {ship};
        player.money = 1000;
    }
    // A market away from any port, stocked and priced by the test: one row per good.
    std::shared_ptr<CommodityMarket> market(const std::vector<std::pair<std::shared_ptr<CommodityDefinition>, int>>& goods,
                                            int stock = 50) {
        auto m = CommodityMarket::create();
        // Whatever create() listed is thrown out, so that row indexes follow the order of `goods`
        // alone.
        m->sellingList.clear();
        for (const auto& [c, price] : goods) {
            m->sellingList.push_back(c);
            m->setPrice(c, price);
            m->setAvailable(c, stock);
        }
        // Called last, once the list, prices and stock are in place, because this is the step that
        // makes the rows.
        m->constructShop();
        return m;
    }
    // `paid` serves as both the base price and the price paid, so a test's profit is the market
    // price less this figure, times the units sold.
    std::shared_ptr<CommodityDefinition> carry(const std::string& name, int amount, int paid) {
        auto lot = good(name, paid);
        lot->amount = amount;
        lot->paidPrice = paid;
        player.commodities.push_back(lot);
        return lot;
    }
    void press(qor::game::Entity& button) {
        world.click(button, 40, 20);
        world.tick();
    }
    // The button pressed on the next tick and let go `ticks` ticks after it; one tick more
    // after the release.
    void pressFor(qor::game::Entity& button, int ticks) {
        auto& mouse = *qor::InputManager::mouse;
        world.click(button, 40, 20);
        mouse.handleMouseDown();
        // The first tick takes the press and the remaining `ticks` are the hold. A call with 0
        // thus runs one tick before the release and one after it.
        world.tick(ticks + 1);
        mouse.handleMouseUp();
        world.tick();
    }
    // The flag alone leaves the old rows standing; constructShop() makes the rows for selling.
    // Tests fetch their rows after this call, not before.
    void toSellTab(CommodityMarket& m) {
        m.selling = true;
        m.constructShop();
        world.tick();
    }
};

}  // namespace

// Max is the smallest of three limits: whole units the money covers, stock, and free hold, and
// never below 0. For example 1000 at 300 each covers 3, a hold of 100 with 96 carried has room for
// 4, and 130 carried would leave -30, which becomes 0. A cost of 0 drops the money limit, since
// there is nothing to divide by.
TEST_F(PortMarket, MaxTakesWhatTheMoneyPaysForThenTheStockAndTheHold) {
    struct Case {
        int money, cost, stock, carried, expected;
    } cases[] = {
        {1000, 300, 50, 0, 3},   // money
        {1000, 10, 7, 0, 7},     // stock
        {1000, 1, 500, 96, 4},   // free hold
        {1000, 0, 9, 0, 9},      // a free good: stock
        {0, 0, 500, 100, 0},     // a free good, full hold
        {1000, 10, 50, 130, 0},  // an over-full hold never makes the amount negative
    };
    for (const auto& c : cases) {
        player.money = c.money;
        player.commodities.clear();
        if (c.carried) carry("Ballast", c.carried, 1);
        const auto ore = good("Ore", 100);
        // The base price stays 100 while the market asks `c.cost`, which shows that Max counts
        // with the market's price: 1000 gives 3 at 300, not 10 at 100.
        const auto m = market({{ore, c.cost}}, c.stock);
        world.tick();
        const auto row = m->shopItems.at(0);
        press(*row->amountMax);
        EXPECT_EQ(row->amount, c.expected) << c.money << "/" << c.cost << " stock " << c.stock;
        // Each case builds a new market in the same world, so the old one is taken out first.
        m->remove();
    }
}

// A press of an arrow is one step however long an ordinary click lasts; held past 0.4 s it
// repeats every 5 ticks.
TEST_F(PortMarket, APressOfAnArrowIsOneStepAndAHoldPastFortyTicksRepeatsEveryFive) {
    // Money, the stock of 50 and the hold of 100 all lie above 33, the highest amount reached
    // here, so no limit hides a step.
    player.money = 100000;
    const auto m = market({{good("Ore", 100), 10}});
    world.tick();
    const auto row = m->shopItems.at(0);
    // The steps are 1 for the press plus 1 for each full 5 ticks past 40: 44 ticks give 1, 45 give
    // 2, and 100 give 1 + 60 / 5 = 13.
    struct Case {
        int ticksHeld, steps;
    } cases[] = {{0, 1}, {10, 1}, {15, 1}, {20, 1}, {30, 1}, {40, 1}, {44, 1}, {45, 2}, {50, 3}, {100, 13}};
    for (const auto& c : cases) {
        // Starting from 20 leaves room for 13 steps either way. The down arrow, held just as long,
        // must bring the amount back to exactly 20.
        row->amount = 20;
        pressFor(*row->amountUp, c.ticksHeld);
        EXPECT_EQ(row->amount, 20 + c.steps) << "up held " << c.ticksHeld << " ticks";
        pressFor(*row->amountDown, c.ticksHeld);
        EXPECT_EQ(row->amount, 20) << "down held " << c.ticksHeld << " ticks";
    }
}

TEST_F(PortMarket, AHeldArrowStopsAtTheLimits) {
    const auto m = market({{good("Ore", 100), 150}});
    world.tick();
    const auto row = m->shopItems.at(0);
    // A hold of 100 ticks is worth 13 steps, well past the 6 units that can be paid for, and on
    // the way down well past 0.
    pressFor(*row->amountUp, 100);
    EXPECT_EQ(row->amount, 6) << "cut to what 1000 pays for at 150";
    pressFor(*row->amountDown, 100);
    EXPECT_EQ(row->amount, 0);
}

TEST_F(PortMarket, SellMaxIsCutByMoneyFirstAndArrowsRaiseItToTheCountCarried) {
    // 900 at 300 each gives 3, while 10 are carried. The two limits differ, so the result tells
    // which one applied.
    player.money = 900;
    carry("Ore", 10, 100);
    const auto m = market({{good("Ore", 100), 300}});
    toSellTab(*m);
    const auto row = m->shopItems.at(0);
    EXPECT_EQ(row->amount, 10) << "sell rows open at the count carried";
    press(*row->amountMax);
    EXPECT_EQ(row->amount, 3);
    // 13 steps up from 3 would make 16; the count carried stops it at 10.
    pressFor(*row->amountUp, 100);
    EXPECT_EQ(row->amount, 10);
}

TEST_F(PortMarket, BuyingMovesALotWithItsPriceIntoTheHoldAndLowersTheStock) {
    const auto ore = good("Ore", 100);
    // The market's 120 differs from the base price of 100, so the price recorded in the hold shows
    // which of the two was paid.
    const auto m = market({{ore, 120}}, 20);
    world.tick();
    const auto row = m->shopItems.at(0);
    row->amount = 3;
    // 3 units at 120 cost 360: 1000 becomes 640, and the stock falls from 20 to 17.
    press(*row->buy);
    EXPECT_EQ(player.money, 640);
    EXPECT_EQ(m->getAvailable(ore), 17);
    EXPECT_EQ(row->buyingCap, 17);
    ASSERT_EQ(player.commodities.size(), 1u);
    EXPECT_EQ(player.commodities[0]->amount, 3);
    EXPECT_EQ(player.commodities[0]->paidPrice, 120);
    EXPECT_NE(player.commodities[0], ore) << "the hold holds a copy";

    m->setPrice(ore, 150);
    // The row keeps its own cost beside the market's price, so the test changes both. 2 units at
    // 150 then take 640 down to 340.
    row->cost = 150;
    row->amount = 2;
    press(*row->buy);
    // A second purchase of the same good joins the existing lot, 3 + 2 = 5, and does not average
    // the price paid.
    EXPECT_EQ(player.commodities[0]->amount, 5);
    EXPECT_EQ(player.commodities[0]->paidPrice, 120) << "the first price paid stays";
    row->amount = 0;
    press(*row->buy);
    EXPECT_EQ(player.money, 340) << "buying nothing does nothing";
}

// After Buy the spinner stands at 0 again, shown so: a second click on Buy, as a player makes
// who sees no answer at once, buys nothing more.
TEST_F(PortMarket, BuyLeavesTheSpinnerAtNothingSoASecondClickBuysNothingMore) {
    // A font, so that the spinner's figure is laid out as the player reads it.
    const std::vector<std::string> fonts = {"rexlia,8,0,-40,3"};
    // The spinner's text is checked below, and it exists only once a font can lay it out.
    qor::font::BitmapFont::init(&fonts);
    const auto ore = good("Ore", 100);
    const auto m = market({{ore, 100}}, 20);
    world.tick();
    const auto row = m->shopItems.at(0);
    press(*row->amountUp);
    press(*row->amountUp);
    // Two steps up make the amount 2, so this costs 200 and resets the amount to 0. The later
    // press then has nothing to buy.
    press(*row->buy);
    EXPECT_EQ(player.money, 800);
    EXPECT_EQ(row->amount, 0);
    // The amount is already 0 here; the extra tick lets the display catch up with it.
    world.tick();
    EXPECT_EQ(row->amountDisplay->vars->get("oldText").toString(), "0") << "the spinner shows it";
    press(*row->buy);
    EXPECT_EQ(player.money, 800) << "the second click bought nothing";
    EXPECT_EQ(player.commodityCount("Ore"), 2);
}

TEST_F(PortMarket, SellingBooksMoneyProfitGoodsTradedAndExperience) {
    const auto ore = good("Ore", 100);
    carry("Ore", 10, 100);
    carry("Gas", 4, 50);
    const auto m = market({{ore, 150}, {good("Gas", 50), 40}});
    toSellTab(*m);
    ASSERT_EQ(m->shopItems.size(), 2u);
    const auto row = m->shopItems[0];
    // The row opened at all 10 units, so one press sells the lot: 10 at 150 brings 1500, and 10
    // times the 50 gained over the price paid is a profit of 500. The stock grows from the default
    // 50 to 60.
    press(*row->buy);
    EXPECT_EQ(player.money, 2500);
    EXPECT_EQ(player.tradingProfit, 500);
    EXPECT_EQ(player.lootTraded, 10);
    EXPECT_EQ(player.experience, 125);
    EXPECT_EQ(m->getAvailable(ore), 60);
    ASSERT_EQ(m->shopItems.size(), 1u) << "the sold-out row goes, the other stays";
    EXPECT_TRUE(row->_removed);

    // With the ore row gone, gas has moved up to index 0, so it is fetched anew.
    const auto gas = m->shopItems[0];
    EXPECT_EQ(gas->amount, 4);
    // 4 units paid at 50 and sold at 40 lose 40, taking the profit from 500 to 460. Experience
    // stays where it was and is not reduced.
    press(*gas->buy);
    EXPECT_EQ(player.tradingProfit, 460) << "a loss is booked";
    EXPECT_EQ(player.experience, 125) << "and earns nothing";
}

// The positive rows match twice the profit raised to 0.7 and cut to a whole number: for 1000, 2000
// to the power 0.7 is about 204.5, giving 204. A profit of zero or a loss earns 0.
TEST(PortMarketExperience, ProfitEarnsExperienceAtThePowerOfSevenTenths) {
    struct Case {
        int profit, xp;
    } cases[] = {{1, 1}, {100, 40}, {500, 125}, {1000, 204}, {0, 0}, {-100, 0}};
    for (const auto& c : cases) EXPECT_EQ(CommodityMarket::experienceForProfit(c.profit), c.xp) << c.profit;
}

TEST_F(PortMarket, SellingNoUnitsOfPlaguedGoodsRollsNoCatchAndLeavesNoRecord) {
    auto lot = carry("Corn", 5, 10);
    lot->infected = true;
    const auto m = market({{good("Corn", 10), 12}});
    toSellTab(*m);
    const auto row = m->shopItems.at(0);
    row->amount = 0;
    // Fixes the draw at 0.0, so that the outcome does not hang on chance.
    core::PlainRandom::script({0.0});
    press(*row->buy);
    // The history may be absent or present but empty; both count as no record.
    EXPECT_FALSE(player.plagueHistory && !player.plagueHistory->empty());
    EXPECT_EQ(player.money, 1000);
    EXPECT_EQ(player.commodityCount("Corn"), 5);
}

TEST_F(PortMarket, TheCargoBarShowsTheHoldAndAHoldOfNoSizeShowsEmpty) {
    carry("Ore", 25, 10);
    const auto m = market({{good("Ore", 10), 12}});
    world.tick();
    EXPECT_DOUBLE_EQ(m->cargoDisplay->progress, 0.25);
    // The size changes under a market that is already open, so the bar has to work out its share
    // again on the tick: 25 of 100 was 0.25, 25 of 0 is full, and 0 of 0 is empty.
    player.ships[0]->cargoSpace = 0;
    world.tick();
    EXPECT_DOUBLE_EQ(m->cargoDisplay->progress, 1) << "carrying in no hold";
    player.commodities.clear();
    world.tick();
    EXPECT_DOUBLE_EQ(m->cargoDisplay->progress, 0);
}

// The first argument turns the scale round: half the base price is blue for a buyer and red for a
// seller. A cost of 0 gives the same colour as 50 of 100, so the blue end is reached by half price
// and goes no further.
TEST(ShopRowColours, TheExtremesAndAFreeGood) {
    EXPECT_EQ(ShopItem::getColorForCost(false, 100, 100), 0xBF988Du);
    EXPECT_EQ(ShopItem::getColorForCost(false, 50, 100), 0x6999C1u) << "half price: the strongest blue";
    EXPECT_EQ(ShopItem::getColorForCost(true, 50, 100), 0xD55955u) << "selling at half: the strongest red";
    EXPECT_EQ(ShopItem::getColorForCost(false, 0, 100), 0x6999C1u) << "free is as good as it gets";
}
