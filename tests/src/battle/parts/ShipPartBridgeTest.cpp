// A bridge device in battle: its part counts the charge in battle ticks while the world
// stands still, runs each use for the device's active time, and refuses a use while the
// device recharges, while a panel is open and, but for the tractor sweep, once the battle
// is decided. Also: a battle ship builds a part of every item its hull carries.

#include <gtest/gtest.h>

#include <memory>

#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "battle/CapitalShipEvasionStrategy.h"
#include "battle/parts/EmptyBay.h"
#include "battle/parts/ShipPartBridge.h"
#include "battle/parts/ShipPartEngine.h"
#include "battle/parts/ShipPartSpecialWeapon.h"
#include "battle/parts/ShipPartWeapon.h"
#include "definitions/item/BridgeItem.h"
#include "definitions/item/BridgeItemShield.h"
#include "definitions/item/BridgeItemTractorBeam.h"
#include "definitions/item/SpecialWeaponLaserBay.h"
#include "definitions/ship/ShipDefinitionLargeSupport.h"
#include "definitions/ship/ShipDefinitionScout.h"
#include "qor/Machine.h"
#include "scenes/BattleScene.h"
#include "src/definitions/ItemWorld.h"

using battle::parts::ShipPartBridge;
using definitions::item::BridgeItem;

namespace battle_test {

// A device that counts what its part asks of it.
class CountingDevice : public BridgeItem {
public:
    CORE_CLASS(CountingDevice, "battle_test.CountingDevice", BridgeItem)
    int updates = 0;
    // Kept apart from updates because the part calls this step outside a use as well.
    int alwaysUpdates = 0;
    int starts = 0;
    void _update(const ShipPtr&) override { ++updates; }
    void _updateAlways(const ShipPtr&) override { ++alwaysUpdates; }
    void _startUse(const ShipPtr&) override { ++starts; }
};
CORE_REGISTER(CountingDevice) {}

}  // namespace battle_test

namespace {

using battle_test::CountingDevice;
namespace item = definitions::item;

// The fixture holds one battle with one ship, and the tests click parts by hand and advance the
// battle by counted ticks. Charge is therefore compared as exact tick numbers, with no real time
// involved.
class BridgeInBattle : public ::testing::Test {
protected:
    items_test::ItemWorld world;
    std::shared_ptr<scenes::BattleScene> battle;
    std::shared_ptr<battle::CapitalShip> ship;

    void SetUp() override {
        world.build(items_test::standardItems());
        // A fixed value, so that a use can be recognised by the world tick it records.
        base::WorldData::_singleton->ticks = 5000;  // the world stands still in battle
        battle = scenes::BattleScene::create();
        // Must come before the ship is created: ship and parts are never handed to the battle
        // explicitly, yet its update has to reach them.
        qor::Machine::currentlyUpdatingScene = battle;
        ship = battle::CapitalShip::create(0);
    }
    // The pointer is static and outlives the fixture, so without this the next test would start
    // with this battle still current.
    void TearDown() override { qor::Machine::currentlyUpdatingScene = nullptr; }

    // Builds a device with make_shared, which is why construct() is called by hand. The two times
    // are written after it, so nothing construct() sets can replace them.
    template <class T> std::shared_ptr<T> device(int rechargeTicks, int activeTicks) {
        auto d = std::make_shared<T>();
        d->construct();
        d->rechargeTicks = rechargeTicks;
        d->activeTicks = activeTicks;
        return d;
    }
    // A part on the ship, past its first update and the few ticks in which no click counts.
    std::shared_ptr<ShipPartBridge> fit(const std::shared_ptr<BridgeItem>& d, int side = 0) {
        // The cast is unchecked: the device must be one whose getShipPart() builds a
        // ShipPartBridge.
        auto part = std::static_pointer_cast<ShipPartBridge>(d->getShipPart());
        // Set before addPart, so that the part joins a ship that is already on its final side.
        ship->side = side;
        ship->addPart(part, 0);
        ticks(5);
        return part;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) battle->update();
    }
};

}  // namespace

TEST_F(BridgeInBattle, TheChargeGrowsOneBattleTickAtATimeAfterEachUse) {
    auto shield = device<item::BridgeItemShield>(2000, 0);
    auto part = fit(shield);
    EXPECT_GT(part->rechargeTicks, 2000) << "a new device comes charged";

    part->click();
    // The use begins within the click itself, before another tick has run.
    ASSERT_TRUE(part->inUse);
    EXPECT_EQ(shield->lastFiredWorldTicks, 5000);
    EXPECT_TRUE(ship->hasHadShield);
    ticks(1000);
    // 1000 ticks have run but 999 are counted, and 999 / 2000 = 0.4995.
    EXPECT_DOUBLE_EQ(shield->getProgress(), 0.4995) << "the tick of the use itself does not count";
    ticks(1);
    EXPECT_DOUBLE_EQ(shield->getProgress(), 0.5);
    ticks(999);
    // 1000 + 1 + 999 ticks have run, which makes a charge of 1999, one short of the 2000 needed.
    part->click();
    EXPECT_FALSE(part->inUse) << "still charging on the 2000th tick";
    ticks(1);
    part->click();
    EXPECT_TRUE(part->inUse) << "ready on the 2001st";
}

TEST_F(BridgeInBattle, AUseRunsTheDevicesUpdateForItsActiveTimeAndOneTick) {
    auto counting = device<CountingDevice>(10, 300);
    auto part = fit(counting);
    // The ticks inside fit() have already run the always-on step, so only the difference from here
    // on is compared.
    const int before = counting->alwaysUpdates;
    part->click();
    // After these the count equals the active time of 300 and the use goes on; the 301st tick
    // exceeds it and ends the use, which is why the device's update runs 301 times.
    ticks(300);
    EXPECT_TRUE(part->inUse) << "not yet ended: the count must exceed the active time";
    ticks(1);
    EXPECT_FALSE(part->inUse);
    EXPECT_EQ(counting->updates, 301);
    EXPECT_EQ(counting->starts, 1);
    ticks(1);
    // 300 + 1 + 1 ticks since the click, the last of them after the use had ended.
    EXPECT_EQ(counting->alwaysUpdates - before, 302) << "every tick, in use or not";
}

TEST_F(BridgeInBattle, TheChargeGatheredOnTheMapCarriesIntoTheBattle) {
    auto counting = device<CountingDevice>(500, 0);
    counting->lastFiredWorldTicks = 10000;
    // The world clock is 200 past the last use, and that difference is the charge the part has to
    // start from.
    base::WorldData::_singleton->ticks = 10200;
    // The part is added by hand rather than with fit(), whose five ticks would already have raised
    // the charge under test.
    auto part = std::static_pointer_cast<ShipPartBridge>(counting->getShipPart());
    ship->addPart(part, 0);
    ticks(1);
    EXPECT_EQ(part->rechargeTicks, 201) << "200 gathered on the map, and the first battle tick";
    // 201 + 298 = 499, one below the recharge time of 500, so the click that follows is refused.
    ticks(298);
    part->click();
    EXPECT_EQ(counting->starts, 0);
    ticks(1);
    part->click();
    EXPECT_EQ(counting->starts, 1) << "300 battle ticks later";
}

TEST_F(BridgeInBattle, NoUseWhileAPanelIsOpenNorOnceTheBattleIsDecidedButTheSweep) {
    auto counting = device<CountingDevice>(10, 0);
    auto part = fit(counting);
    battle->guiLayerPush();
    // A refused click is dropped, not kept for later: starts is still 0 after the panel has
    // closed.
    part->click();
    ticks(10);
    battle->guiLayerPop();
    ticks(4);
    part->click();
    EXPECT_EQ(counting->starts, 0) << "within 4 ticks of the panel closing";
    ticks(1);
    part->click();
    EXPECT_EQ(counting->starts, 1);

    battle->stopAllDamage = true;
    // Twice the recharge time of 10, so a missing charge cannot be the reason for the refusal
    // below.
    ticks(20);
    part->click();
    EXPECT_EQ(counting->starts, 1);
    // A new device comes charged, so the sweep is ready as soon as fit() returns.
    auto sweep = fit(device<item::BridgeItemTractorBeam>(10, 0));
    sweep->click();
    EXPECT_TRUE(sweep->inUse) << "the sweep still collects the loot";
}

TEST_F(BridgeInBattle, EnemyPartsChargeAndRunTheAlwaysOnStepButNeverStartAUse) {
    auto counting = device<CountingDevice>(10, 0);
    auto part = fit(counting, 1);
    ship->evasion = nullptr;  // an enemy never seen on screen leaves the battle; this one stays to be counted
    // Four hundred times the recharge time, which leaves a device that could start by itself ample
    // chance to do so.
    ticks(4000);
    EXPECT_EQ(counting->starts, 0);
    EXPECT_GE(counting->alwaysUpdates, 4000);
    // With no use to reset it, the charge keeps growing far beyond the 10 the device needs.
    EXPECT_GT(part->rechargeTicks, 4000);
}

TEST_F(BridgeInBattle, AShipBuildsAPartOfEveryItemItsHullCarries) {
    auto hull = definitions::ship::ShipDefinitionScout::create();
    auto shield = item::BridgeItemShield::create();
    // A slot other than the first, so the test also shows that the slot number is kept from hull
    // to ship.
    hull->bridge[2] = shield;
    hull->specialWeapons[1] = item::SpecialWeaponLaserBay::create();
    // Two different numbers, so that a mix-up of current and total health would show.
    hull->health = 700;
    hull->totalHealth = 900;
    ship->setDefinition(hull);
    EXPECT_EQ(ship->health, 700);
    EXPECT_EQ(ship->totalHealth, 900);
    ASSERT_EQ(ship->bridgeItems.size(), 3u);
    const auto part = std::dynamic_pointer_cast<ShipPartBridge>(ship->bridgeItems[2]);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->definition, shield);
    // The part holds its ship weakly, so the two do not keep each other alive; lock() gives the
    // ship for the comparison.
    EXPECT_EQ(part->parentShip.lock(), ship);
    ASSERT_EQ(ship->specialWeapons.size(), 3u) << "every bay slot of the hull holds a part";
    EXPECT_EQ(ship->specialWeapons[1]->definition, hull->specialWeapons[1]);
    for (const std::size_t empty : {0u, 2u})
        EXPECT_TRUE(std::dynamic_pointer_cast<battle::parts::EmptyBay>(ship->specialWeapons[empty])) << empty;
    ASSERT_EQ(ship->engines.size(), 1u) << "the hull's default engine";
    EXPECT_TRUE(std::dynamic_pointer_cast<battle::parts::ShipPartEngine>(ship->engines[0]));

    // A hull given more bays than it has slots: the battle places only as many as it has.
    auto tug = definitions::ship::ShipDefinitionLargeSupport::create();
    // Assigning the list leaves two bays on a hull with one slot, and the ship must follow the
    // slots, not the length of this list.
    tug->specialWeapons = {item::SpecialWeaponLaserBay::create(), item::SpecialWeaponLaserBay::create()};
    auto other = battle::CapitalShip::create(1);
    other->setDefinition(tug);
    EXPECT_EQ(other->specialWeapons.size(), 1u);
    EXPECT_EQ(other->specialWeapons[0]->side, 1);
}
