// Commodity templates from "commodities.dat", and the lots copied from them.

#include <gtest/gtest.h>

#include <string>

#include "base/WorldData.h"
#include "core/Trace.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "qor/json/JSON.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Reflection.h"
#include "support/DataFolder.h"

using definitions::commodity::CommodityDefinition;

namespace {

// One template record with these packed properties.
std::string record(const std::string& properties, const std::string& picture = "food.png") {
    return "[good]\nimage1=" + picture + "\nextradata=" + properties + "\n";
}

// Gives each test its own data folder and a trace capture. The goods list is loaded on first use
// and then kept, so a test has to write its file, and any picture sheet it needs, before the first
// call to allCommodities.
class Commodities : public ::testing::Test {
protected:
    core::TraceCapture quiet;  // the made-up goods lack keys the loader reports
    support::DataFolder data;
    // The returned reference is to the shared list itself, so a second load within one test would
    // not bring in new text.
    const std::vector<CommodityDefinition::Ptr>& load(const std::string& file) {
        data.write(CommodityDefinition::FILE_NAME, file);
        return CommodityDefinition::allCommodities();
    }
};

}  // namespace

TEST_F(Commodities, TheFileGivesEachKeyItsField) {
    data.sheet({"food.png"});
    // This is literal text, not a line break: the packed properties must stay on the single
    // extradata line of the record.
    const std::string sep = "\\newline\\";
    const auto& all = load(record("name=Food" + sep + "shortname=food" + sep + "price=200" + sep + "tradelevel=8" +
                                  sep + "illegal=true" + sep + "rarity=50.9" + sep + "buyable=false" + sep +
                                  "solarsystems=1,3" + sep + "solarsystempricing=1:1.5"));
    ASSERT_EQ(all.size(), 1u);
    const CommodityDefinition& food = *all[0];
    EXPECT_EQ(food.name, "Food");
    EXPECT_EQ(food.shortName, "food");
    EXPECT_EQ(food.price, 200);
    // The file's level is rescaled on loading, while the rarity below merely loses its fraction,
    // 50.9 becoming 50.
    EXPECT_EQ(food.tradeSkillLevel, 5) << "8 x 0.625";
    EXPECT_TRUE(food.illegal);
    EXPECT_EQ(food.rarity, 50);
    EXPECT_FALSE(food.buyable);
    EXPECT_EQ(food.solarSystems, "1,3");
    EXPECT_EQ(food.solarSystemPricing, "1:1.5");
    EXPECT_EQ(food.im, qor::resource::Resources::getImage("food.png"));
    EXPECT_TRUE(food.im);
}

TEST_F(Commodities, MissingAndOddKeys) {
    const std::string sep = "\\newline\\";
    const core::TraceCapture& trace = quiet;
    const auto& all = load(record("name=A") + record("tradelevel=2" + sep + "illegal=True" + sep + "buyable=no") +
                           record("tradelevel=3" + sep + "illegal=false" + sep + "buyable=false"));
    ASSERT_EQ(all.size(), 3u);
    // A missing key leaves the field at 0. The minimum of 1 applies only to a level that was
    // given, as with the 2 and 3 of the other two records: 1.25 and 1.875 both become 1.
    EXPECT_EQ(all[0]->tradeSkillLevel, 0);
    EXPECT_EQ(all[0]->rarity, 100);
    EXPECT_TRUE(trace.contains("could not find trade skill level: 0"));
    EXPECT_TRUE(trace.contains("could not find shortname for commodity 0"));
    EXPECT_TRUE(trace.contains("could not find price for commodity: 0"));
    EXPECT_TRUE(trace.contains("could not find name for commodity 1"));
    EXPECT_TRUE(trace.contains("null commodity image: 0")) << "no sheet holds the picture";
    EXPECT_EQ(all[1]->tradeSkillLevel, 1);
    EXPECT_EQ(all[2]->tradeSkillLevel, 1);
    // The two flags have opposite defaults, so odd text falls back differently: "True" leaves
    // illegal false, and "no" leaves buyable true.
    EXPECT_FALSE(all[1]->illegal) << "only the exact text true";
    EXPECT_TRUE(all[1]->buyable) << "only the exact text false clears it";
    EXPECT_FALSE(all[2]->buyable);
}

TEST_F(Commodities, TheListLoadsOnceEvenWhenTheFileIsMissing) {
    const auto& first = CommodityDefinition::allCommodities();
    EXPECT_TRUE(first.empty());
    data.write(CommodityDefinition::FILE_NAME, record("name=Late"));
    // The same address shows that the list was not rebuilt. An empty result counts as loaded, so
    // the file written in between goes unnoticed.
    EXPECT_EQ(&CommodityDefinition::allCommodities(), &first);
    EXPECT_TRUE(CommodityDefinition::allCommodities().empty());
}

TEST(Commodity, TradeLevelsOnTheSkillScale) {
    // The level is multiplied by 0.625, the fraction dropped and the result raised to at least 1.
    // So 10 gives 6.25 and then 6, 20 gives 12.5 and then 12, while 0 and -8 both end at 1.
    const int levels[][2] = {{0, 1}, {3, 1}, {4, 2}, {8, 5}, {10, 6}, {16, 10}, {20, 12}, {-8, 1}};
    for (const auto& l : levels) EXPECT_EQ(CommodityDefinition::transformTradeLevel(l[0]), l[1]) << l[0];
}

TEST(Commodity, SolarSystemsArePiecesOfText) {
    CommodityDefinition c;
    EXPECT_TRUE(c.availableInSolarSystem(7)) << "none named: everywhere";
    c.solarSystems = "3";
    EXPECT_TRUE(c.availableInSolarSystem(3));
    EXPECT_FALSE(c.availableInSolarSystem(4));
    // The system number is searched for as text within the field, so "13" answers to 1, to 3 and
    // to 13 alike.
    c.solarSystems = "13";
    EXPECT_TRUE(c.availableInSolarSystem(1));
    EXPECT_TRUE(c.availableInSolarSystem(3));
    EXPECT_TRUE(c.availableInSolarSystem(13));
    c.solarSystemPricing = "3:2.0";
    EXPECT_EQ(c.solarSystemPriceMult(3), 1.0);
}

TEST(Commodity, ALotCountsItsAmountAndTheTradeSkillDecidesPurchase) {
    CommodityDefinition lot;
    lot.amount = 7;
    lot.price = 30;
    EXPECT_EQ(lot.getTotalPrice(), 210);

    auto world = std::make_shared<base::WorldData>();
    world->player = std::make_shared<definitions::character::PlayerDefinition>();
    // canBuy takes the player from this singleton, so the world has to be in place before it is
    // called.
    base::WorldData::_singleton = world;
    // Skill slot 3 is the one compared with the lot's level. Equal is enough: skill 4 buys at
    // level 4 and is refused at level 5.
    world->player->skills[3] = 4;
    lot.tradeSkillLevel = 4;
    EXPECT_TRUE(lot.canBuy());
    lot.tradeSkillLevel = 5;
    EXPECT_FALSE(lot.canBuy());
}

TEST_F(Commodities, ASavedLotGetsItsTemplatesPictureWhenAsked) {
    data.sheet({"ore.png", "gas.png"});
    const auto& all = load(record("name=Ore", "ore.png") + record("name=Gas", "gas.png"));
    // The lot comes from the second template on purpose: a lookup that settled for the first one
    // would bring back the ore picture instead of the gas one.
    auto lot = qor::tools::Reflection::copyAs(all[1]);
    lot->amount = 4;
    lot->paidPrice = 25;
    lot->illegal = true;
    lot->infected = true;
    const std::string text = qor::json::JSON::encode(core::Dynamic(lot));
    // Decoding builds a separate object from the text alone, so whatever it holds below was either
    // written out or is a default.
    auto restored = qor::json::JSON::decode(text).as<CommodityDefinition>();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->amount, 4);
    EXPECT_EQ(restored->paidPrice, 25);
    EXPECT_EQ(restored->name, "Gas");
    EXPECT_EQ(restored->templateNumber, 1);
    EXPECT_TRUE(restored->illegal);
    EXPECT_TRUE(restored->infected);
    EXPECT_EQ(restored->rarity, 100);
    EXPECT_EQ(restored->im, nullptr) << "pictures are not saved";
    // Asking is what fills the picture in. Code that reads the im field of a restored lot directly
    // gets null until getImage has been called once.
    EXPECT_EQ(restored->getImage(), all[1]->im);
    EXPECT_EQ(restored->im, all[1]->im) << "kept once asked";
}
