// The trade goods described wholly in code answer their fixed values whatever their fields
// hold, and read back as themselves.

#include <gtest/gtest.h>

#include "base/WorldData.h"
#include "core/Object.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinitionArtifacts.h"
#include "definitions/commodity/CommodityDefinitionFood.h"
#include "definitions/commodity/CommodityDefinitionSlaves.h"
#include "definitions/commodity/CommodityDefinitionWater.h"
#include "qor/json/JSON.h"
#include "qor/resource/Resources.h"
#include "support/DataFolder.h"

using namespace definitions::commodity;

// Builds each code-described good by its registered class name and checks that name, short name,
// price and picture come from the class and not from the object's fields. Trade level and legality
// differ: there the field still has a say, as the second test shows with Food. The last test saves
// a good and reads it back, where the class has to survive along with the raw fields.
TEST(FixedCommodities, EachAnswersItsTable) {
    struct Case {
        const char* className;
        const char* name;
        const char* shortName;
        const char* picture;
        int price;
        int tradeLevel;  // with the tradeSkillLevel field left at 0
        bool illegal;    // with the illegal field left false
    } cases[] = {
        {"CommodityDefinitionEnergyCrystals", "Illdir Crystals", "crystals", "commodity-energycrystals.png", 8000, 25, false},
        {"CommodityDefinitionNarcotics", "Narcotics", "narcotics", "commodity-narcotics.png", 2000, 10, true},
        {"CommodityDefinitionFood", "Food", "food", "commodity-food.png", 200, 0, false},
        {"CommodityDefinitionWater", "Water", "water", "commodity-water.png", 20, -15, false},
        {"CommodityDefinitionSlaves", "Slaves", "slaves", "commodity-slaves.png", 5000, 20, true},
        {"CommodityDefinitionArms", "P-Tech Arms", "arms", "commodity-arms.png", 1000, 15, false},
        {"CommodityDefinitionLivestock", "Livestock", "livestock", "commodity-livestock.png", 50, -5, false},
        {"CommodityDefinitionArtifacts", "Artifacts of Atepp", "artifacts", "commodity-artifacts.png", 10000, 30, true},
        {"CommodityDefinitionOre", "Ore", "ore", "commodity-ore.png", 10, -20, false},
        {"CommodityDefinitionGas", "Callisto Gas", "gas", "commodity-gas.png", 30, -10, false},
        {"CommodityDefinitionMetal", "Metal", "metal", "commodity-metal.png", 400, 5, false},
    };
    support::DataFolder data;
    std::vector<std::string> pictures;
    for (const Case& c : cases) pictures.push_back(c.picture);
    // Every picture goes on the sheet before any good is asked for one, so that the lookups below
    // have something to find.
    data.sheet(pictures);
    for (const Case& c : cases) {
        auto made = core::Registry::make(std::string("definitions.commodity.") + c.className);
        auto good = std::dynamic_pointer_cast<CommodityDefinition>(made);
        ASSERT_TRUE(good) << c.className;
        // These values match no row of the table, so an answer taken from a field would show up as
        // a failure.
        good->name = "field name";
        good->shortName = "field";
        good->price = 1;
        EXPECT_EQ(good->getName(), c.name);
        EXPECT_EQ(good->getShortName(), c.shortName);
        EXPECT_EQ(good->getPrice(), c.price);
        // The negative levels come through unchanged; the minimum of 1 that file goods get is not
        // applied here.
        EXPECT_EQ(good->tradeLevel(), c.tradeLevel) << c.className;
        EXPECT_EQ(good->isIllegal(), c.illegal) << c.className;
        EXPECT_EQ(good->getImage(), qor::resource::Resources::getImage(c.picture));
        EXPECT_EQ(good->im, nullptr) << "looked up on every call, never kept";
    }
}

TEST(FixedCommodities, InheritedAnswersFollowTheFixedValues) {
    auto world = std::make_shared<base::WorldData>();
    world->player = std::make_shared<definitions::character::PlayerDefinition>();
    // With the skill at 0, Water's level of -15 is still within reach, whereas a good of level 5
    // such as Metal would not be.
    world->player->skills[3] = 0;
    base::WorldData::_singleton = world;

    CommodityDefinitionWater water;
    water.amount = 5;
    // The total is 5 times the fixed price of 20. The price field was never set, so the inherited
    // sum must go through getPrice.
    EXPECT_EQ(water.getTotalPrice(), 100);
    EXPECT_TRUE(water.canBuy()) << "a negative trade level lies below every skill";

    CommodityDefinitionArtifacts artifacts;
    EXPECT_TRUE(artifacts.isIllegal());
    CommodityDefinitionFood food;
    EXPECT_FALSE(food.isIllegal());
    // The flag can only add to the class's own answer: setting it makes Food illegal, while
    // Artifacts above are illegal with the flag untouched.
    food.illegal = true;
    EXPECT_TRUE(food.isIllegal());
    food.tradeSkillLevel = 3;
    // Food's own level is 0, so a field of 3 shows through as 3.
    EXPECT_EQ(food.tradeLevel(), 3);
}

TEST(FixedCommodities, ASavedOneReadsBackAsItsClass) {
    auto slaves = std::make_shared<CommodityDefinitionSlaves>();
    slaves->name = "Someone else";
    slaves->amount = 2;
    auto back = qor::json::JSON::decode(qor::json::JSON::encode(core::Dynamic(slaves))).as<CommodityDefinition>();
    // The decoded pointer has the base type, so this cast is what proves that the text recorded
    // the concrete class. Were it lost, getName would answer with the field.
    ASSERT_TRUE(std::dynamic_pointer_cast<CommodityDefinitionSlaves>(back));
    EXPECT_EQ(back->getName(), "Slaves");
    // The field is saved and restored as it stood, even though getName pays no attention to it.
    EXPECT_EQ(back->name, "Someone else");
    EXPECT_EQ(back->amount, 2);
}
