// Items: the item file and its class keys and stats, owned copies refilled from their
// templates, shop stock, labels and tool tips, engines, guns and special-weapon bays.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "src/definitions/ItemWorld.h"
#include "definitions/item/BridgeItemStun.h"
#include "definitions/item/BridgeItemTractorBeam.h"
#include "definitions/item/EngineDefinition.h"
#include "definitions/item/SpecialWeaponEMP.h"
#include "definitions/item/SpecialWeaponLaserBay.h"
#include "definitions/item/SpecialWeaponMissileBay.h"
#include "definitions/item/WeaponCannon.h"
#include "definitions/item/WeaponTorpedo.h"
#include "qor/flash/display/Image.h"
#include "qor/json/JSON.h"
#include "qor/tools/Reflection.h"
#include "support/Draws.h"

using definitions::item::ItemDefinition;
using items_test::itemRecord;
using items_test::ItemWorld;

namespace {

namespace item = definitions::item;

// Checks how records of the item file become templates, how owned copies are saved and refilled,
// and how labels, tool tips, charge and icons are worked out. Tests with a file build an ItemWorld
// from record text and fetch templates by list position through at and as. A saved copy carries
// only some fields until setupImages takes the rest from the template its templateNumber names.
// Charge is measured against the ticks of the WorldData singleton, so those tests build a world
// first, even an empty one.
ItemDefinition::Ptr at(int position) { return ItemDefinition::getTemplate(position); }

// Gives null when the record was made into another class, which is how the class keys are checked.
template <class T> std::shared_ptr<T> as(int position) { return std::dynamic_pointer_cast<T>(at(position)); }

}  // namespace

TEST(ItemFile, TemplatesAreNumberedByListPositionAndMadeByTheirClassKey) {
    ItemWorld world;
    // Five records give four templates: the one from noTemplate is left out and leaves no gap, so
    // Cutter, Old, Odd and Nameless stand at 0 to 3.
    world.build(itemRecord("Cutter", "ArmorLaser") + itemRecord("Old", "Skip") + items_test::noTemplate() +
                itemRecord("Odd", "laserbay") + "[Nameless]\nimage1=item.png\n");

    ASSERT_EQ(ItemDefinition::allDefinitions->size(), 4u);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(at(j)->templateNumber, j) << "renumbered past the record without a picture";
    EXPECT_TRUE(as<item::WeaponCannon>(0));
    // Comparing the class objects demands the plain base class; a cast would also accept a
    // subclass.
    EXPECT_EQ(&at(1)->getClass(), &ItemDefinition::staticClass());
    EXPECT_TRUE(at(1)->deprecated) << "Skip holds a deprecated place";
    EXPECT_EQ(&at(2)->getClass(), &ItemDefinition::staticClass()) << "class keys are case-sensitive";
    EXPECT_FALSE(at(2)->deprecated);
    EXPECT_TRUE(world.traces.contains("not found: laserbay"));
    EXPECT_TRUE(world.traces.contains("not found: null")) << "a record without a class";
}

TEST(ItemFile, RecordKeysAndStatsFillTheFields) {
    ItemWorld world;
    // The price is given twice, 999 among the stats and 1200 as a key of the record, to show which
    // of the two counts.
    world.build(itemRecord("Pulse Lance", "LaserBay",
                           {{"rechargeTicks", "400"}, {"damage", "25"}, {"salvoCount", "2.9"}, {"focus", "2"},
                            {"weaponsLevel", "7"}, {"weaponSprite", "bigGun"}, {"homing", "3"}, {"price", "999"}},
                           {{"price", "1200"}, {"rarity", "7.9"}, {"description", "A lance."}, {"iconOverride", "x.png"}}) +
                itemRecord("Hornet", "MissileBay", {{"homing", "true"}, {"damage", "12abc"}, {"weaponsLevel", "-3"}}) +
                itemRecord("Mousetrap device", "Stun", {{"activeTicks", "2.5"}, {"rechargeTicks", "300"}}) +
                itemRecord("Drive", "EngineBay", {{"mapSpeed", "1.5"}, {"weaponsLevel", "8"}}) +
                itemRecord("Gun", "TorpedoPort", {{"damage", "12"}, {"rateOfFire", "30"}, {"weaponsLevel", "8"}}));

    const auto laser = as<item::SpecialWeaponLaserBay>(0);
    ASSERT_TRUE(laser);
    EXPECT_EQ(laser->name, "Pulse Lance");
    EXPECT_EQ(laser->shortName, "Cannon");
    EXPECT_EQ(laser->price, 1200) << "price is a key of the record, not a stat";
    // 7.9 is cut to 7, not rounded to 8.
    EXPECT_EQ(laser->rarity, 7);
    EXPECT_EQ(laser->description, "A lance.");
    EXPECT_EQ(laser->iconOverride, "x.png");
    EXPECT_EQ(laser->rechargeTicks, 400);
    EXPECT_EQ(laser->damage, 25);
    EXPECT_EQ(laser->salvoCount, 2) << "an integer stat truncates";
    EXPECT_EQ(laser->focus, 2);
    EXPECT_EQ(laser->launchCount, 1) << "not a stat of the laser bay";
    EXPECT_EQ(laser->homing, 0) << "not a stat of the laser bay";
    EXPECT_EQ(laser->weaponSprite, "bigGun") << "a stat that is no number is kept as text";
    // The spawn level is half the weapons level, cut towards zero: 7 gives 3, 8 gives 4 for the
    // gun below, and -3 gives -1, where rounding down would give -2.
    EXPECT_EQ(laser->spawnLevel, 3);
    ASSERT_TRUE(laser->im);
    EXPECT_EQ(laser->imName, "item.png");

    const auto missiles = as<item::SpecialWeaponMissileBay>(1);
    // The value true is no number, so it is kept as text, and the integer field reads that as 0.
    EXPECT_EQ(missiles->homing, 0) << "text read by an integer field";
    // The leading digits of 12abc are enough for a number.
    EXPECT_EQ(missiles->damage, 12);
    EXPECT_EQ(missiles->spawnLevel, -1);
    // The record names neither price nor rarity, so both are 0.
    EXPECT_EQ(missiles->price, 0);
    EXPECT_EQ(missiles->rarity, 0);

    const auto stun = as<item::BridgeItemStun>(2);
    EXPECT_EQ(stun->name, "Mousetrap") << "a device keeps its kind's name";
    EXPECT_EQ(stun->activeTicks, 250) << "active time is written in hundreds of ticks";
    // The recharge time, unlike the active time, is written in plain ticks.
    EXPECT_EQ(stun->rechargeTicks, 300);

    const auto engine = as<item::EngineDefinition>(3);
    EXPECT_EQ(engine->mapSpeed, 1.5);
    EXPECT_TRUE(engine->deprecated);
    // The speed on the map stays between 0.8 and 1.2 although mapSpeed is 1.5, so the stat is not
    // handed out as it stands.
    EXPECT_GE(engine->getMapMoveSpeed(), 0.8);
    EXPECT_LE(engine->getMapMoveSpeed(), 1.2);
    EXPECT_EQ(engine->weaponsLevel, 0) << "engines have no weapons level";

    const auto gun = as<item::WeaponTorpedo>(4);
    EXPECT_EQ(gun->damage, 12);
    EXPECT_EQ(gun->rateOfFire, 30);
    EXPECT_EQ(gun->spawnLevel, 4);
    EXPECT_TRUE(gun->deprecated);
}

TEST(ItemFile, AMissingFileLeavesAnEmptyTable) {
    ItemWorld world;
    world.build("");
    // The table must exist even when it is empty, as callers go through the pointer to reach it.
    ASSERT_TRUE(ItemDefinition::allDefinitions);
    EXPECT_TRUE(ItemDefinition::allDefinitions->empty());
    // With nothing to choose from the result is null, which callers have to expect.
    EXPECT_EQ(ItemDefinition::generateRandomItem(), nullptr);
}

TEST(ItemCopies, ACopyKeepsItsSavedFieldsAndTakesTheRestFromItsTemplate) {
    ItemWorld world;
    world.build(itemRecord("Lance", "LaserBay", {{"rechargeTicks", "400"}, {"damage", "25"}, {"weaponsLevel", "6"}},
                           {{"price", "5000"}, {"description", "Bright."}}));
    // Of the four changes below, level and quantity must survive saving and refilling, while
    // weaponsLevel and price must give way to the template's values.
    auto owned = qor::tools::Reflection::copyAs(at(0));
    owned->level = 4;
    owned->quantity = 2;
    owned->weaponsLevel = 1;
    owned->price = 1;

    const std::string text = qor::json::JSON::encode(core::Dynamic(owned));
    EXPECT_EQ(text.find("damage"), std::string::npos) << "stats are not saved";
    auto restored = qor::json::JSON::decode(text).as<item::SpecialWeaponLaserBay>();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->level, 4);
    EXPECT_EQ(restored->quantity, 2);
    // Decoding alone leaves the stats at 0 and the picture unset; an item read from a save is
    // complete only after setupImages.
    EXPECT_EQ(restored->damage, 0);
    EXPECT_FALSE(restored->im);
    restored->setupImages();
    EXPECT_EQ(restored->damage, 25);
    EXPECT_EQ(restored->rechargeTicks, 400);
    EXPECT_EQ(restored->weaponsLevel, 6) << "a saved stat is replaced by the template's";
    // The price of 1 set on the copy is lost: a change of price on an owned item does not outlast
    // a refill.
    EXPECT_EQ(restored->price, 5000);
    EXPECT_EQ(restored->name, "Lance");
    // The picture is the template's own object, shared and not copied.
    EXPECT_EQ(restored->im, at(0)->im);
    EXPECT_EQ(restored->level, 4);
}

TEST(ItemCopies, ADirectCopyIsWhatTheCodecCopyIs) {
    ItemWorld world;
    // The quotation marks and the comma would break the text form if they were not escaped, and
    // the codec copy has to pass through that form.
    world.build(itemRecord("Lance \"Mk 2\"", "LaserBay", {{"damage", "25"}}, {{"description", "Bright, hot."}}) +
                itemRecord("Trap", "Stun"));
    for (const auto& original : *ItemDefinition::allDefinitions) {
        // Values unlike the defaults, so a field that one way of copying forgets shows up in the
        // comparison.
        original->quantity = 3;
        original->level = 2;
        const auto copy = original->copy();
        EXPECT_NE(copy, original);
        EXPECT_EQ(&copy->getClass(), &original->getClass());
        // The two copies are different objects, so they are compared by their encoded text, which
        // covers the saved fields only.
        EXPECT_EQ(qor::json::JSON::encode(core::Dynamic(copy)),
                  qor::json::JSON::encode(qor::tools::Reflection::copy(core::Dynamic(original))));
        EXPECT_NE(copy->im, original->im) << "only the saved fields";
    }
}

TEST(ItemCopies, SetupImagesLeavesACopyWithoutItsTemplateAlone) {
    ItemWorld world;
    world.build(itemRecord("Lance", "LaserBay", {{"damage", "25"}}));
    auto missing = item::SpecialWeaponLaserBay::create();
    // The table has a single entry, so number 5 finds no template.
    missing->templateNumber = 5;
    // The only template is a laser bay, so filling this item from it would mix the fields of two
    // classes.
    auto otherClass = item::SpecialWeaponEMP::create();
    for (const auto& copy : {std::static_pointer_cast<ItemDefinition>(missing), std::static_pointer_cast<ItemDefinition>(otherClass)}) {
        copy->name = "mine";
        // Neither item may be touched: a refill would have replaced the name with Lance and set a
        // picture.
        copy->setupImages();
        EXPECT_EQ(copy->name, "mine");
        EXPECT_FALSE(copy->im);
    }
}

TEST(ItemCopies, ShopStockIsALevelZeroCopyOfAnyTemplate) {
    ItemWorld world;
    world.build(itemRecord("Lance", "LaserBay", {{"damage", "25"}}, {{"price", "700"}}) + itemRecord("Old", "Skip"));
    at(0)->level = 9;  // a template's saved fields come along, save the level
    // The first draw picks position 1 of 2, the deprecated Old, and the second picks position 0,
    // the Lance.
    core::PlainRandom::script({support::drawForIndex(1, 2), support::drawForIndex(0, 2)});
    const auto deprecated = ItemDefinition::generateRandomItem();
    EXPECT_TRUE(deprecated->deprecated) << "the callers filter";
    const auto stock = std::dynamic_pointer_cast<item::SpecialWeaponLaserBay>(ItemDefinition::generateRandomItem());
    ASSERT_TRUE(stock);
    EXPECT_NE(stock, at(0));
    EXPECT_EQ(stock->level, 0);
    // The test does not call setupImages: stock comes already refilled, with its stats, price and
    // picture.
    EXPECT_EQ(stock->damage, 25);
    EXPECT_EQ(stock->price, 700);
    EXPECT_EQ(stock->im, at(0)->im);
}

TEST(ItemLabels, StatsAreLabelledAndToolTipsTellHowTheItemIsUsed) {
    const auto bay = item::SpecialWeaponLaserBay::create();
    EXPECT_EQ(bay->humanStatName("mapSpeed"), "Jump Speed");
    EXPECT_EQ(bay->humanStatName("rechargeTicks"), "Recharge Time");
    EXPECT_EQ(bay->humanStatName("escapeSpeed"), "Escape Time");
    // A stat without a label of its own is shown under its raw name.
    EXPECT_EQ(bay->humanStatName("speed"), "speed");
    bay->name = "Lance";
    EXPECT_EQ(bay->toolTip(), "Part: Lance<n>Left click to use!");
    const auto gun = item::WeaponCannon::create();
    gun->name = "Cutter";
    EXPECT_EQ(gun->toolTip(), "Part: Cutter<n>Fires automatically.");
    // The engine was given no name, so nothing stands between the label and the line mark. Of the
    // three items only the gun tells of automatic fire.
    EXPECT_EQ(item::EngineDefinition::create()->toolTip(), "Part: <n>Left click to use!");
    EXPECT_EQ(bay->getAllStats().back(), "weaponSprite");
}

TEST(SpecialWeapons, TheChargeIsCountedInWorldTicks) {
    ItemWorld world;
    world.build("");
    auto bay = item::SpecialWeaponLaserBay::create();
    bay->rechargeTicks = 400;
    bay->lastFiredWorldTicks = 800;
    struct Case {
        int ticks;
        double progress;
    } cases[] = {{1000, 0.5}, {1300, 1}, {700, 0}};
    // Progress is the time since the launch at 800 over 400 ticks: 200 / 400 = 0.5 at 1000. At
    // 1300 the quotient 1.25 is held at 1, and at 700 the negative one is held at 0.
    for (const auto& c : cases) {
        base::WorldData::_singleton->ticks = c.ticks;
        EXPECT_DOUBLE_EQ(bay->getProgress(), c.progress) << c.ticks;
    }
    auto readBack = qor::json::JSON::decode(qor::json::JSON::encode(core::Dynamic(bay))).as<item::SpecialWeaponLaserBay>();
    readBack->rechargeTicks = 400;
    // A launch saved as 800 would lie ahead of tick 400 and read 0, so the 1 shows that it was
    // dropped.
    base::WorldData::_singleton->ticks = 400;
    EXPECT_DOUBLE_EQ(readBack->getProgress(), 1) << "the last launch is not saved";

    bay->rechargeTicks = 0;
    bay->lastFiredWorldTicks = 400;
    EXPECT_DOUBLE_EQ(bay->getProgress(), 1) << "no recharge time: charged on the very tick of its launch";
    // The clock still stands at 400. The launch at 500 counts as ahead of it even with a recharge
    // time of 0, so that test takes precedence over the rule for no recharge time.
    bay->lastFiredWorldTicks = 500;
    EXPECT_DOUBLE_EQ(bay->getProgress(), 0) << "a launch ahead of the world's clock still reads empty";
}

TEST(SpecialWeapons, TheIconOverrideNamesAnotherPicture) {
    ItemWorld world;
    world.build(itemRecord("Lance", "LaserBay"), "", {"lance-icon.png"});
    auto bay = at(0);
    EXPECT_EQ(bay->getIcon(), bay->im);
    // Only the icon follows the override, which must name a picture the world has; that is why
    // lance-icon.png was handed to build.
    bay->iconOverride = "lance-icon.png";
    ASSERT_TRUE(bay->getIcon());
    EXPECT_EQ(bay->getIcon()->id, "lance-icon.png");
}
