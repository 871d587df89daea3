// A dock's market prices and stock: drawn for every good, kept for a while, shaped by the
// place, the event and the player's trade skill.

#include <gtest/gtest.h>

#include "core/PlainRandom.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/event/EventDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/SalePricing.h"
#include "src/support/RunningWorld.h"
#include "support/DataFolder.h"

using definitions::commodity::CommodityDefinition;
using definitions::event::EventDefinition;
using definitions::world::DockLocationDefinition;

namespace {

class Market : public ::testing::Test {
protected:
    support::DataFolder data;
    std::shared_ptr<base::WorldData> world = support::runningWorld(1);
    std::shared_ptr<DockLocationDefinition> dock = std::make_shared<DockLocationDefinition>();

    // Goods named G0, G1, ... (short names g0, g1, ...) with these packed properties.
    void goods(const std::vector<std::string>& properties) {
        std::string file;
        for (std::size_t i = 0; i < properties.size(); ++i) {
            const std::string n = std::to_string(i);
            file += "[g]\nimage1=x.png\nextradata=name=G" + n + "\\newline\\shortname=g" + n +
                    "\\newline\\tradelevel=0\\newline\\" + properties[i] + "\n";
        }
        data.write(CommodityDefinition::FILE_NAME, file);
        dock->number = 7;
        dock->salePricing = definitions::world::SalePricing::create();
    }
    int price(const char* name, const EventDefinition::Ptr& event = nullptr) {
        return dock->getCommodityPrices(event)->get(name).asInt();
    }
};

EventDefinition::Ptr doubling(const char* shortName) {
    core::DynMap section;
    section.set(std::string("target_") + shortName, std::string("priceChange_10_2"));
    return EventDefinition::create("panic_1", section);
}

}  // namespace

TEST_F(Market, PricesSwingWithinTheirSpread) {
    goods({"price=100", "price=4000", "price=2050"});
    // Per good: the cut draw, the rise draw, then the spread draw (0 lowest, 1 highest).
    core::PlainRandom::script({0.5, 0.5, 0.0, 0.5, 0.5, 1.0, 0.5, 0.5, 1.0});
    EXPECT_EQ(price("G0"), 90);
    EXPECT_EQ(price("G1"), 4200);
    EXPECT_EQ(price("G2"), 2203) << "2050 x 1.075";
    core::PlainRandom::script({0.0, 1.0});
    EXPECT_DOUBLE_EQ(dock->randPriceMult(-5), 0.9) << "cheap goods swing by 10 %";
    EXPECT_DOUBLE_EQ(dock->randPriceMult(0), 1.1);
}

TEST_F(Market, CutsRisesPlaceAndEvent) {
    // The place's rules were made before G3 joined the goods, so G3 has no multiplier there.
    goods({"price=1000", "price=1000", "price=1000"});
    auto rules = dock->salePricing;
    CommodityDefinition::reset();
    goods({"price=1000", "price=1000", "price=1000", "price=1000"});
    dock->salePricing = rules;
    core::DynMap record;
    record.set("g2", std::string("1.5"));
    dock->salePricing->parseFrom(record);
    // G0 cut to 70 % (no rise draw then), G1 raised to 140 %, G2 by the place, G3 has no
    // multiplier; spread draws in the middle.
    core::PlainRandom::script({0.05, 0.5, 0.5, 0.05, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    auto table = dock->getCommodityPrices(doubling("g1"));
    EXPECT_EQ(table->get("G0").asInt(), 700);
    EXPECT_EQ(table->get("G1").asInt(), 2800) << "raised, then doubled by the event";
    EXPECT_EQ(table->get("G2").asInt(), 1500);
    EXPECT_EQ(table->get("G3").asInt(), 0);
}

TEST_F(Market, TablesAreKeptSixThousandTicksWhateverTheEvent) {
    goods({"price=100"});
    auto first = dock->getCommodityPrices(nullptr);
    EXPECT_EQ(world->getTimedData("commodities_7", 6000).mapPtr(), first);
    world->ticks = 5999;
    EXPECT_EQ(dock->getCommodityPrices(doubling("g0")), first);
    world->ticks = 6000;
    EXPECT_NE(dock->getCommodityPrices(nullptr), first);

    auto stock = dock->getCommodityAvailable();
    stock->set("G0", 999);  // the market changes the stock in place
    EXPECT_EQ(dock->getCommodityAvailable()->get("G0").asInt(), 999);
    EXPECT_EQ(world->getTimedData("available_7", 6000).mapPtr(), stock);
}

TEST_F(Market, StockFollowsTheTradeSkillAboveTheLevelAndTheRarity) {
    goods({"tradelevel=0\\newline\\rarity=100", "tradelevel=0\\newline\\rarity=50", "tradelevel=0\\newline\\rarity=0",
           "tradelevel=16\\newline\\rarity=100"});
    world->player->skills[3] = 6;  // 5 above level 1: a base stock of 65; at or below level 10: 20
    struct Bound {
        const char* name;
        int low, high;
    } bounds[] = {{"G0", 16, 65}, {"G1", 8, 32}, {"G2", 0, 0}, {"G3", 5, 20}};
    core::PlainRandom::script({0.0, 0.0, 0.0, 0.0});
    auto lowest = dock->getCommodityAvailable();
    world->ticks = 6000;
    core::PlainRandom::script({1.0, 1.0, 1.0, 1.0});
    auto highest = dock->getCommodityAvailable();
    for (const Bound& b : bounds) {
        EXPECT_EQ(lowest->get(b.name).asInt(), b.low) << b.name;
        EXPECT_EQ(highest->get(b.name).asInt(), b.high) << b.name;
    }
}

TEST_F(Market, ExtremePricesNameTheFirstGoodOnOfferOutsideTheBand) {
    goods({"price=100", "price=200", "price=300", "price=0"});
    core::DynMap record;
    record.set("g0", std::string("0.5"));
    record.set("g1", std::string("1.25"));
    record.set("g2", std::string("1.21"));
    dock->salePricing->parseFrom(record);
    // No swings: every cut and rise draw misses, every spread draw lies in the middle.
    core::PlainRandom::script(std::vector<double>(40, 0.5));
    EXPECT_EQ(dock->getExtremePrice(true), "G2") << "dearest base price first";
    EXPECT_EQ(dock->getExtremePrice(false), "G0");

    world->ticks = 6000;
    dock->salePricing = definitions::world::SalePricing::create();
    core::PlainRandom::script(std::vector<double>(40, 0.5));
    EXPECT_EQ(dock->getExtremePrice(true), "") << "every ratio within 0.8 to 1.2; a base price of 0 counts as neither";
}
