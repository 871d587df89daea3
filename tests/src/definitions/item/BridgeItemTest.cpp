// Bridge devices: their timed use in world ticks, quantities, prices, the attribute a
// device's strength starts at, and the names, pictures and scene rules of the kinds.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/WorldData.h"
#include "src/definitions/ItemWorld.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/BridgeItemArmorUp.h"
#include "definitions/item/BridgeItemCloak.h"
#include "definitions/item/BridgeItemEmergencyRepair.h"
#include "definitions/item/BridgeItemFlee.h"
#include "definitions/item/BridgeItemMining.h"
#include "definitions/item/BridgeItemShield.h"
#include "definitions/item/BridgeItemStun.h"
#include "definitions/item/BridgeItemTractorBeam.h"
#include "definitions/item/BridgeItemWarp.h"
#include "definitions/ship/ShipDefinition.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "qor/Machine.h"
#include "qor/flash/display/Image.h"
#include "qor/json/JSON.h"
#include "qor/tools/Reflection.h"
#include "scenes/BattleScene.h"
#include "scenes/GalaxyScene.h"

using definitions::item::BridgeItem;
using definitions::item::ItemDefinition;
using items_test::itemRecord;
using items_test::ItemWorld;

namespace {

namespace item = definitions::item;

// Checks what the bridge devices have in common: progress computed from the world's ticks, units
// spent per use, price, ids, names and the scenes in which they may be used. The fixture writes a
// small quotes file and builds an item world from the records a test gives it. Templates are then
// fetched by their position in those records, and copies of them get their strength and picture
// from setupImages. Uses are started with a null ship, so their effects show in the device itself
// and in the player's records.
const char* const kQuotes =
    "[bridgeitems]\ndefault=Device\ntractor_name=Tractor Sweeper\ntractor_shortname=Sweep\n"
    "armorup_name=Plating\narmorup_shortname=Plate\nemergencyrepair_name=Quoted\n";

class BridgeItems : public ::testing::Test {
protected:
    ItemWorld world;
    // Looks the singleton up on each call, so it follows a world that has been replaced.
    base::WorldData& worldData() { return *base::WorldData::_singleton; }
    // The quotes are written before the world is built, so they are there when device names are
    // looked up.
    void build(const std::string& items = "", std::vector<std::string> pictures = {}) {
        world.write("quotes.dat", kQuotes);
        world.build(items, "", std::move(pictures));
    }
};

}  // namespace

TEST_F(BridgeItems, ANewDeviceIsReadyAndAUseRechargesInWorldTicks) {
    build();
    auto shield = item::BridgeItemShield::create();
    EXPECT_DOUBLE_EQ(shield->getProgress(), 1);
    // Even with a huge recharge time the progress is 1, so a device that was not used yet is ready
    // by rule and not because enough ticks have passed.
    shield->rechargeTicks = 999999999;
    EXPECT_DOUBLE_EQ(shield->getProgress(), 1);

    shield->rechargeTicks = 2000;
    worldData().ticks = 5000;
    // Enough units for the two uses in this test, which leave one.
    shield->quantity = 3;
    shield->startUse(nullptr);
    struct Case {
        int ticks;
        double progress;
    } cases[] = {{5000, 0}, {6000, 0.5}, {7000, 1}, {9000, 1}};
    // Progress is the time since the use over the recharge time: (6000 - 5000) / 2000 = 0.5. At
    // 9000 the quotient would be 2 and is held at 1.
    for (const auto& c : cases) {
        worldData().ticks = c.ticks;
        EXPECT_DOUBLE_EQ(shield->getProgress(), c.progress) << c.ticks;
    }

    auto readBack = qor::json::JSON::decode(qor::json::JSON::encode(core::Dynamic(shield))).as<item::BridgeItemShield>();
    ASSERT_TRUE(readBack);
    // The recharge time is not saved either and has to be set again, or the check would not depend
    // on the last use.
    readBack->rechargeTicks = 2000;
    // At tick 5000, that of the use, the original reads 0, so a 1 here can only mean that the use
    // was not carried over.
    worldData().ticks = 5000;
    EXPECT_DOUBLE_EQ(readBack->getProgress(), 1) << "the timing is not saved";

    // The clock still stands at the tick of the use, so elapsed time over recharge time would be 0
    // / 0; the answer has to be 1 all the same.
    shield->rechargeTicks = 0;
    shield->startUse(nullptr);
    EXPECT_DOUBLE_EQ(shield->getProgress(), 1) << "no recharge time: ready on the very tick of its use";
}

TEST_F(BridgeItems, EachUseSpendsOneAndASpentDeviceLeavesThePlayersBridge) {
    build(items_test::standardItems(), {});
    auto ship = definitions::ship::ShipDefinition::create();
    // The uses below are given no ship, so a spent device can be found and removed only through
    // the player's ships.
    worldData().player->ships = {ship};
    auto stack = item::BridgeItemShield::create();
    auto single = item::BridgeItemArmorUp::create();
    stack->quantity = 3;
    // The same device fills two slots around the single one, which shows that a use with units
    // left clears neither of them and that the slots do not move up.
    ship->bridge = {stack, single, stack};

    stack->startUse(nullptr);
    EXPECT_EQ(stack->quantity, 2);
    // A new device holds one unit, so this use takes it to 0 and its slot becomes null.
    single->startUse(nullptr);
    EXPECT_EQ(single->quantity, 0);
    ASSERT_EQ(ship->bridge.size(), 3u) << "the slot stays, empty";
    EXPECT_EQ(ship->bridge[0], stack);
    EXPECT_EQ(ship->bridge[1], nullptr);
    EXPECT_EQ(ship->bridge[2], stack);

    auto flee = item::BridgeItemFlee::create();
    flee->startUse(nullptr);
    EXPECT_EQ(flee->quantity, 1) << "the hyperdrive beacon is never spent";
}

TEST_F(BridgeItems, PriceIsThatOfTheStackAndEveryConstructionIsCounted) {
    build();
    // The counter is static and has been moved on by devices made earlier, so ids are compared
    // with its value now and not with fixed numbers.
    const int before = BridgeItem::curId;
    auto a = item::BridgeItemCloak::create();
    auto b = std::dynamic_pointer_cast<item::BridgeItemCloak>(qor::tools::Reflection::copyAs<ItemDefinition>(a));
    EXPECT_EQ(a->id, before + 1);
    EXPECT_EQ(b->id, before + 2) << "a copy is a construction too";
    a->price = 50000;
    // The price is per unit: 3 * 50000 = 150000.
    a->quantity = 3;
    EXPECT_EQ(a->getPrice(), 150000);
    EXPECT_EQ(item::BridgeItemFlee::create()->getPrice(), 10000) << "no record changes its price";
}

TEST_F(BridgeItems, TheKindsNameThemselvesFixedOrFromTheQuotes) {
    build(itemRecord("Trap", "Stun") + itemRecord("Sweep", "Tractor", {{"activeTicks", "1"}}) +
              itemRecord("Plating", "ArmorUp") + itemRecord("Drones", "EmergencyRepair"),
          {"stun0000.png", "stun0001.png"});
    // The numbers passed to getTemplate follow the order of the four records: stun, tractor,
    // armour, repair.
    const auto stun = ItemDefinition::getTemplate(0);
    EXPECT_EQ(stun->name, "Mousetrap");
    EXPECT_EQ(stun->shortName, "MTRAP");
    ASSERT_TRUE(stun->im);
    EXPECT_EQ(stun->imName, "item.png") << "the record's picture replaces a frame of the kind's";
    const auto tractor = std::dynamic_pointer_cast<item::BridgeItemTractorBeam>(ItemDefinition::getTemplate(1));
    // This name comes from tractor_name in the quotes and not from the record, which says Sweep.
    EXPECT_EQ(tractor->name, "Tractor Sweeper");
    EXPECT_EQ(tractor->shortName, "Sweep");
    EXPECT_EQ(tractor->rechargeTicks, 400) << "the record gives no other";
    // The record's activeTicks of 1 is counted in hundreds, which makes 100.
    EXPECT_EQ(tractor->activeTicks, 100);
    EXPECT_EQ(ItemDefinition::getTemplate(2)->name, "Plating");
    EXPECT_EQ(ItemDefinition::getTemplate(2)->shortName, "Plate");
    // kQuotes has an emergencyrepair_name too; that it does not show up here proves that this
    // kind's own name wins over the quotes.
    EXPECT_EQ(ItemDefinition::getTemplate(3)->name, "Repair Drones");
    EXPECT_EQ(ItemDefinition::getTemplate(3)->shortName, "R. Drones");
    EXPECT_EQ(item::BridgeItemCloak::create()->name, "Device") << "no key: the section's default";

    auto unframed = item::BridgeItemCloak::create();
    ASSERT_TRUE(unframed->im);
    EXPECT_EQ(unframed->im->getWidth(), 50) << "a blank picture until setupImages";
}

TEST_F(BridgeItems, ADevicesStrengthStartsAtTheLowEndOfItsRange) {
    build(itemRecord("Plating", "ArmorUp", {{"attributeLow", "40"}, {"attributeHigh", "80"}}) +
              itemRecord("Booster", "ArmorUp", {{"attributeLow", "2.5"}, {"attributeName", "Recharge Time"}},
                         {{"price", "900"}, {"image1", "booster0000.png"}}),
          {"booster0000.png", "booster00012.png"});
    // A template already has its strength, taken from attributeLow, while a copy gets it only from
    // setupImages, as the second record shows.
    EXPECT_DOUBLE_EQ(ItemDefinition::getTemplate(0)->attribute, 40);

    auto owned = qor::tools::Reflection::copyAs(ItemDefinition::getTemplate(1));
    owned->level = 12;
    EXPECT_DOUBLE_EQ(owned->attribute, 0) << "the strength is not saved";
    // The same object as owned, seen as a BridgeItem to reach activeTicks.
    auto booster = std::dynamic_pointer_cast<BridgeItem>(owned);
    owned->setupImages();
    EXPECT_DOUBLE_EQ(owned->attribute, 2.5);
    // The strength is counted in hundreds of ticks: 2.5 * 100 = 250.
    EXPECT_EQ(booster->activeTicks, 250) << "a strength labelled Recharge Time is the length of a use";
    EXPECT_EQ(owned->price, 900);
    ASSERT_TRUE(owned->im);
    // The level replaces the last digit of booster0000: level 0 would give booster0000 and level
    // 12 gives booster00012.
    EXPECT_EQ(owned->im->id, "booster00012.png") << "the picture of the copy's level (five digits from 10)";
}

TEST_F(BridgeItems, SceneRules) {
    build();
    auto battle = scenes::BattleScene::create();
    auto galaxy = scenes::GalaxyScene::create();
    auto plain = qor::game::Scene::create();
    const auto shield = item::BridgeItemShield::create();
    const auto cloak = item::BridgeItemCloak::create();
    const auto repair = item::BridgeItemEmergencyRepair::create();
    const auto mining = item::BridgeItemMining::create();
    // The shield works only in battle, the cloak only on the galaxy map and the repair in all
    // three scenes. Mining is refused in all three because it wants a docked scene at a dead
    // planet.
    for (const auto& scene : {std::static_pointer_cast<qor::game::Scene>(battle), std::static_pointer_cast<qor::game::Scene>(galaxy), plain}) {
        SCOPED_TRACE(core::classNameOf(*scene));
        EXPECT_EQ(shield->sceneAppropriate(scene), scene == battle);
        EXPECT_EQ(cloak->sceneAppropriate(scene), scene == galaxy);
        EXPECT_TRUE(repair->sceneAppropriate(scene));
        EXPECT_FALSE(mining->sceneAppropriate(scene));
    }

    // The warp looks at the scene being updated, whatever scene it is given.
    const auto warp = item::BridgeItemWarp::create();
    qor::Machine::currentlyUpdatingScene = galaxy;
    galaxy->playerIcon = galaxy::PlayerShipIcon::create();
    EXPECT_FALSE(warp->sceneAppropriate(galaxy)) << "no target";
    // Being on the map is not enough: the warp also needs somewhere to go, so the icon's target
    // turns the answer to true.
    galaxy->playerIcon->target = galaxy::PlanetIcon::create();
    EXPECT_TRUE(warp->sceneAppropriate(battle));
    qor::Machine::currentlyUpdatingScene = battle;
    EXPECT_FALSE(warp->sceneAppropriate(galaxy));
    qor::Machine::currentlyUpdatingScene = nullptr;
}
