// The market rules a record gives a place: multipliers by short name, "forsale" and
// "notforsale", and the copy the docked scene starts from.

#include <gtest/gtest.h>

#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/world/SalePricing.h"
#include "support/DataFolder.h"

using definitions::world::SalePricing;

namespace {

// Before each test the fixture writes a goods file of three records, so create() lists food, water
// and narcotics in the order written, and a test can compare whole lists.
class SalePricingTest : public ::testing::Test {
protected:
    support::DataFolder data;
    void SetUp() override {
        std::string file;
        for (const char* good : {"food", "water", "narcotics"})
            file += std::string("[g]\nimage1=x.png\nextradata=name=") + good + "\\newline\\shortname=" + good +
                    "\\newline\\price=1\\newline\\tradelevel=0\n";
        data.write(definitions::commodity::CommodityDefinition::FILE_NAME, file);
    }
    static core::DynMap record(std::initializer_list<std::pair<const char*, const char*>> keys) {
        core::DynMap r;
        for (const auto& [k, v] : keys) r.set(k, std::string(v));
        return r;
    }
    // Filters the catalogue by isAllowed(), so the result keeps the catalogue's order. Ships and
    // unknown names do not show up here even when they are allowed; ask isAllowed() for those.
    static std::vector<std::string> allowedGoods(const SalePricing& p) {
        std::vector<std::string> out;
        for (const auto& name : p.allCommodities())
            if (p.isAllowed(name)) out.push_back(name);
        return out;
    }
};

}  // namespace

TEST_F(SalePricingTest, AFreshPricingSellsEveryGoodAndNoShip) {
    auto p = SalePricing::create();
    EXPECT_EQ(p->allCommodities(), (std::vector<std::string>{"food", "water", "narcotics"}));
    // An ASSERT, because the next lines index up to slot 63.
    ASSERT_EQ(p->allShips().size(), 64u);
    EXPECT_EQ(p->allShips()[0], "ship0");
    EXPECT_EQ(p->allShips()[63], "ship63");
    for (const auto& name : p->allCommodities()) EXPECT_EQ(p->priceOf(name), 1.0);
    for (const auto& name : p->allShips()) {
        // Ships start switched off yet have a multiplier of 1, while an unknown name has 0.
        EXPECT_FALSE(p->isAllowed(name));
        EXPECT_EQ(p->priceOf(name), 1.0);
    }
    EXPECT_EQ(allowedGoods(*p).size(), 3u);
}

TEST_F(SalePricingTest, MultipliersCompoundOverParses) {
    auto p = SalePricing::create();
    const auto r = record({{"food", "1.5"}, {"water", "0.5"}, {"ship4", "3"}});
    p->parseFrom(r);
    EXPECT_EQ(p->priceOf("food"), 1.5);
    EXPECT_EQ(p->priceOf("water"), 0.5);
    // The second parse multiplies what the first left: 1.5 * 1.5 = 2.25 and 0.5 * 0.5 = 0.25.
    // Replacing the value would leave 1.5 and 0.5. These numbers are exact in binary, so plain
    // equality works.
    p->parseFrom(r);
    EXPECT_EQ(p->priceOf("food"), 2.25);
    EXPECT_EQ(p->priceOf("water"), 0.25);
    EXPECT_EQ(p->priceOf("ship4"), 1.0) << "ship slots keep their multiplier";
}

TEST_F(SalePricingTest, ForSaleAndNotForSaleLists) {
    // A "forsale" list switches off the goods it leaves out, and "notforsale" wins when both name
    // a good. Without "forsale" the rest stays on sale. An empty "forsale" still counts as a list
    // and sells nothing.
    struct Case {
        core::DynMap record;
        std::vector<std::string> allowed;
    } cases[] = {
        {record({{"forsale", "[food, water]"}}), {"food", "water"}},
        {record({{"forsale", "[food]"}, {"notforsale", "[food]"}}), {}},
        {record({{"notforsale", "narcotics"}}), {"food", "water"}},
        {record({{"forsale", ""}}), {}},
    };
    for (const Case& c : cases) {
        auto p = SalePricing::create();
        p->parseFrom(c.record);
        EXPECT_EQ(allowedGoods(*p), c.allowed);
    }
    auto p = SalePricing::create();
    // The list also works without brackets, and it can switch on a ship slot.
    p->parseFrom(record({{"forsale", "food,ship4,unknown"}}));
    EXPECT_TRUE(p->isAllowed("ship4"));
    EXPECT_FALSE(p->isAllowed("ship5"));
    EXPECT_TRUE(p->isAllowed("unknown")) << "a name of nothing is kept";
    EXPECT_EQ(p->priceOf("unknown"), 0.0) << "and has no multiplier";
}

TEST_F(SalePricingTest, ACopyKeepsTheGoodsAndForgetsTheShips) {
    auto p = SalePricing::create();
    p->parseFrom(record({{"forsale", "[water, ship4]"}, {"water", "2"}}));
    auto copy = p->getCopy();
    EXPECT_NE(copy, p);
    // ship4 was allowed in the source, so this shows that the copy sets ships back to off, while
    // the goods keep both their switch and their multiplier of 2.
    EXPECT_FALSE(copy->isAllowed("ship4"));
    EXPECT_EQ(allowedGoods(*copy), (std::vector<std::string>{"water"}));
    EXPECT_EQ(copy->priceOf("water"), 2.0);
}

TEST_F(SalePricingTest, ListSyntax) {
    SalePricing p;
    // Brackets and the spaces around names are dropped. Empty text still gives one entry, the
    // empty name, whereas a null pointer gives no entries.
    const std::string spaced = "[ a ,b ]", empty;
    EXPECT_EQ(p.parseArraySyntax(&spaced), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(p.parseArraySyntax(&empty), (std::vector<std::string>{""}));
    EXPECT_TRUE(p.parseArraySyntax(nullptr).empty());
}
