// The game's own "commodities.dat": the goods the markets, the trade file and the planet
// events count on.

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "core/Object.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "platform/Files.h"

using definitions::commodity::CommodityDefinition;

namespace {

// Reads the shipped goods through the same loader the game uses and holds them to what other code
// relies on: their order, unique names, positive prices and agreement with the goods described in
// code. The fixture points the file layer at the source tree's data folder before each test and
// resets it afterwards, so that later tests do not read from there.
class RealCommodities : public ::testing::Test {
protected:
    void SetUp() override { platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data"); }
    void TearDown() override { platform::Files::reset(); }
};

bool isLowerWord(const std::string& s) {
    // Without this an empty name would pass, since the loop below would find nothing to object to.
    if (s.empty()) return false;
    // The cast matters because islower is undefined for negative char values.
    for (char c : s)
        if (!std::islower(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

TEST_F(RealCommodities, FourteenGoodsWithoutGapsInTheirFixedOrder) {
    const auto& all = CommodityDefinition::allCommodities();
    const std::vector<std::string> shortNames{"food",     "water", "ore",      "gas",      "metal",
                                              "livestock", "medicine", "textiles", "arms",  "crystals",
                                              "servants", "luxuries", "narcotics", "slaves"};
    // This must stop the test on a mismatch, because the loop indexes shortNames by the position
    // in the loaded list.
    ASSERT_EQ(all.size(), shortNames.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const CommodityDefinition& good = *all[i];
        EXPECT_EQ(good.templateNumber, static_cast<int>(i)) << "no gaps: list position and template number agree";
        EXPECT_EQ(good.shortName, shortNames[i]);
        EXPECT_TRUE(isLowerWord(good.shortName)) << good.shortName;
        EXPECT_TRUE(names.insert(good.name).second) << "duplicate name " << good.name;
        EXPECT_EQ(good.isIllegal(), good.shortName == "narcotics" || good.shortName == "slaves") << good.shortName;
        EXPECT_TRUE(good.buyable);
        EXPECT_GT(good.price, 0);
        EXPECT_GT(good.rarity, 0);
    }
    EXPECT_TRUE(names.count("servants")) << "the hold's servants are counted by this exact name";
}

TEST_F(RealCommodities, TheGoodsDescribedInCodeKeepTheirNamesPricesAndLevels) {
    // Artifacts also has a class in code but is left out here, as its short name is not among the
    // fourteen in the file.
    const char* classes[] = {"EnergyCrystals", "Narcotics", "Food", "Water", "Slaves",
                             "Arms",           "Livestock", "Ore",  "Gas",   "Metal"};
    for (const char* cls : classes) {
        auto fixed = core::Registry::make(std::string("definitions.commodity.CommodityDefinition") + cls);
        auto code = std::dynamic_pointer_cast<CommodityDefinition>(fixed);
        ASSERT_TRUE(code);
        CommodityDefinition::Ptr file;
        // The two descriptions are paired by short name. The pointer stays null when the file has
        // no such good, which the next check catches.
        for (const auto& good : CommodityDefinition::allCommodities())
            if (good->shortName == code->getShortName()) file = good;
        ASSERT_TRUE(file) << cls;
        EXPECT_EQ(file->name, code->getName());
        EXPECT_EQ(file->price, code->getPrice());
        // Levels from the file do not go below 1, while those in code may. Water answers -15 in
        // code, so its file entry must give 1; crystals answer 25 and must match exactly.
        EXPECT_EQ(file->tradeLevel(), std::max(1, code->tradeLevel())) << cls;
    }
}

TEST_F(RealCommodities, StarterGoodsAreCheapAndOfTheLowestLevel) {
    int starters = 0;
    for (const auto& good : CommodityDefinition::allCommodities())
        if (good->price >= 10 && good->price <= 400 && good->tradeLevel() == 1 && !good->isIllegal()) ++starters;
    EXPECT_GE(starters, 4);
}
