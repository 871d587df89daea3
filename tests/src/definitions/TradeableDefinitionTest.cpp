// The common trading answers of tradeables and the random finds of loot and encounters.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "definitions/TradeableDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "support/DataFolder.h"
#include "support/Draws.h"

using definitions::TradeableDefinition;
using definitions::commodity::CommodityDefinition;
using support::drawForIndex;

namespace {

// An item as the random picks see one: a registered tradeable that saves its fields.
class FindItem : public TradeableDefinition {
public:
    CORE_CLASS(FindItem, "tests.FindItem", TradeableDefinition)
    bool deprecated = false;
    // Set by the setupImages hook below, so that a test can see that the hook ran.
    bool imagesSetUp = false;
};

// imagesSetUp is not among the saved fields, so a copy made from them starts with false, and a
// true value on a find comes from the hook.
CORE_REGISTER(FindItem) {
    CORE_ADD_FIELDS(FindItem, deprecated, imagesSetUp)
    b.save({"price", "rarity", "name", "deprecated"});
}

// Replaces the static item table with one that serves the items of the test, next to goods loaded
// from a file the test writes. The member `saved` takes the real table before SetUp changes it,
// and TearDown puts it back.
class Finds : public ::testing::Test {
protected:
    core::TraceCapture quiet;  // the made-up goods lack keys the loader reports
    support::DataFolder data;
    std::vector<TradeableDefinition::Ptr> items;
    TradeableDefinition::ItemTable saved = TradeableDefinition::itemTable();

    void SetUp() override {
        auto world = std::make_shared<base::WorldData>();
        world->player = std::make_shared<definitions::character::PlayerDefinition>();
        base::WorldData::_singleton = world;
        auto& table = TradeableDefinition::itemTable();
        // The function holds a pointer to this fixture, so the table must not keep it once the
        // test is over.
        table.templates = [this] { return items; };
        table.deprecated = [](const TradeableDefinition& t) { return static_cast<const FindItem&>(t).deprecated; };
        table.setupImages = [](TradeableDefinition& t) { static_cast<FindItem&>(t).imagesSetUp = true; };
    }
    void TearDown() override { TradeableDefinition::itemTable() = saved; }

    // Entry 3 of the player's skills is the one the limit on trade levels is measured against.
    void setTradeSkill(int skill) { base::WorldData::_singleton->player->skills[3] = skill; }
    std::shared_ptr<FindItem> addItem(int price, int rarity, bool deprecated = false) {
        auto item = std::make_shared<FindItem>();
        item->price = price;
        item->rarity = rarity;
        // The name uses the count before the item is added, so the first is "item0" and the ninth
        // "item8".
        item->name = "item" + std::to_string(items.size());
        item->deprecated = deprecated;
        items.push_back(item);
        return item;
    }
    // One good of each given trade level, priced at 10 a unit.
    void commodities(const std::vector<int>& levels) {
        std::string file;
        for (std::size_t i = 0; i < levels.size(); ++i)
            file += "[c]\nimage1=c.png\nextradata=name=Good" + std::to_string(i) + "\\newline\\price=10\n";
        data.write(CommodityDefinition::FILE_NAME, file);
        // The file has to be written before the goods are asked for; the trade levels are then set
        // straight on the loaded templates.
        const auto& all = CommodityDefinition::allCommodities();
        for (std::size_t i = 0; i < levels.size(); ++i) all[i]->tradeSkillLevel = levels[i];
    }
};

}  // namespace

TEST(Tradeable, APlainTradeableKeepsTheDefaults) {
    TradeableDefinition t;
    t.price = 75;
    EXPECT_EQ(t.getImage(), nullptr);
    EXPECT_EQ(t.tradeLevel(), 1);
    EXPECT_TRUE(t.canBuy());
    EXPECT_FALSE(t.isIllegal());
    EXPECT_FALSE(t.isInfected());
    // A plain tradeable has no amount, so its total is the price itself; a lot of goods multiplies
    // the two.
    EXPECT_EQ(t.getTotalPrice(), 75);
}

TEST_F(Finds, ACommodityLotIsACopyOfOneToTenUnits) {
    commodities({0, 0, 0});
    const auto& templates = CommodityDefinition::allCommodities();
    // The first draw decides for goods rather than an item, the second takes index 1 of three, and
    // the third takes index 9 of ten, which makes 10 units.
    core::PlainRandom::script({0.5, drawForIndex(1, 3), drawForIndex(9, 10)});
    auto lot = std::dynamic_pointer_cast<CommodityDefinition>(TradeableDefinition::_getTradeable());
    ASSERT_TRUE(lot);
    EXPECT_NE(lot, templates[1]);
    EXPECT_EQ(lot->name, "Good1");
    EXPECT_EQ(lot->templateNumber, 1);
    EXPECT_EQ(lot->amount, 10);
    lot->amount = 3;
    lot->price = 99;
    EXPECT_EQ(templates[1]->amount, 1) << "the template is untouched";
    EXPECT_EQ(templates[1]->price, 10);

    // The lowest possible last draw gives the smallest lot, one unit and not zero.
    core::PlainRandom::script({0.5, drawForIndex(0, 3), 0.0});
    EXPECT_EQ(std::static_pointer_cast<CommodityDefinition>(TradeableDefinition::_getTradeable())->amount, 1);
}

TEST_F(Finds, TheTradeLevelMayLieUpToSixAboveTheTradeSkill) {
    // A skill of 1 allows levels up to 1 + 6 = 7, so 8 is just too high and 7 just fits.
    setTradeSkill(1);
    commodities({8, 7});
    // The first find is of level 8 and fails; the second, of level 7, is taken.
    core::PlainRandom::script({0.5, drawForIndex(0, 2), 0.5, 0.5, drawForIndex(1, 2), 0.5});
    auto find = TradeableDefinition::getTradeable();
    ASSERT_TRUE(find);
    EXPECT_EQ(find->tradeLevel(), 7);
}

TEST_F(Finds, APriceCeilingRefusesLotsThatCostAsMuch) {
    commodities({0});
    const int ceilings[] = {0, -5};
    for (int ceiling : ceilings) {
        // The last draw makes the largest lot, 10 units at 10 each, so the total of 100 passes
        // only if a ceiling of 0 or below sets no limit.
        core::PlainRandom::script({0.5, 0.5, drawForIndex(9, 10)});
        EXPECT_EQ(TradeableDefinition::getTradeable(ceiling)->getTotalPrice(), 100) << "no limit at " << ceiling;
    }
    // 4 units at 10 fail a ceiling of 40; 3 units pass.
    core::PlainRandom::script({0.5, 0.5, drawForIndex(3, 10), 0.5, 0.5, drawForIndex(2, 10)});
    EXPECT_EQ(TradeableDefinition::getTradeable(40)->getTotalPrice(), 30);
}

TEST_F(Finds, WhenEveryTryFailsTheNinthItemIsGiven) {
    commodities({0});
    for (int i = 0; i < 10; ++i) addItem(50, 10);
    // Nothing can cost less than 1: the smallest lot comes to 10 and each item to 50. Every try is
    // therefore refused, and the item at index 8 is copied.
    auto find = std::dynamic_pointer_cast<FindItem>(TradeableDefinition::getTradeable(1));
    ASSERT_TRUE(find);
    EXPECT_EQ(find->name, "item8");
    EXPECT_NE(find, items[8]) << "a copy";
    EXPECT_TRUE(find->imagesSetUp);

    // Eight items fill indexes 0 to 7, which leaves index 8 empty and the result null.
    items.resize(8);
    EXPECT_EQ(TradeableDefinition::_getDefaultTradeable(), nullptr) << "no ninth item";
}

TEST_F(Finds, AnItemDrawSkipsDeprecatedItemsAHundredTimesAtMost) {
    addItem(10, 10, true);
    addItem(20, 10, false);
    // A first draw of 0.05 decides for an item. Index 0 is deprecated and comes up twice, so the
    // third draw, index 1, gives the item priced at 20.
    core::PlainRandom::script({0.05, drawForIndex(0, 2), drawForIndex(0, 2), drawForIndex(1, 2)});
    auto item = std::static_pointer_cast<FindItem>(TradeableDefinition::_getTradeable());
    EXPECT_EQ(item->price, 20);
    EXPECT_TRUE(item->imagesSetUp);

    items.pop_back();  // only deprecated left: the hundredth re-draw stands
    // Only the choice of an item is scripted; the draws after it do not matter, as a single item
    // is left to pick.
    core::PlainRandom::script({0.05});
    EXPECT_EQ(std::static_pointer_cast<FindItem>(TradeableDefinition::_getTradeable())->price, 10);
}

TEST_F(Finds, RandomItemsByRarity) {
    addItem(1, 150);
    addItem(2, 40);
    addItem(3, 60);
    core::PlainRandom::script({0.0});
    EXPECT_EQ(TradeableDefinition::getRandomItem(), items[0]) << "no bounds: any rarity, the template itself";
    // Of the rarities 150, 40 and 60 only 40 lies between 0 and 50, so each of the twenty draws
    // must give the second item.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(TradeableDefinition::getRandomItem(0, 50), items[1]);
    // No rarity is both at least 10 and at most 5, so there is nothing to draw from and the result
    // is null.
    EXPECT_EQ(TradeableDefinition::getRandomItem(10, 5), nullptr);

    commodities({0, 0});
    // Only the second good gets a rarity within the bounds; the first, whose record names none,
    // must stay outside 0 to 50 for all draws to agree.
    CommodityDefinition::allCommodities()[1]->rarity = 30;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(TradeableDefinition::getRandomCommodity(0, 50), CommodityDefinition::allCommodities()[1]);
}
