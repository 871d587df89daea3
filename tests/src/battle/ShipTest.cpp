// The battle ship: parts filed by slot, the bridge bonuses, the damage pipeline (side
// scaling, criticals and their window, the floors, dying), crates shed while worn down,
// healing, the hole masks and the destruction's rings and timeline.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/CapitalShip.h"
#include "battle/LootCrate.h"
#include "battle/ShipShield.h"
#include "battle/parts/ShipPartBridge.h"
#include "battle/parts/ShipPartSpecialWeapon.h"
#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "definitions/item/BridgeItemArmorUp.h"
#include "definitions/item/BridgeItemCritical.h"
#include "definitions/item/BridgeItemDeflection.h"
#include "definitions/ship/ShipDefinitionColossus.h"
#include "definitions/ship/ShipDefinitionDreadnought.h"
#include "definitions/ship/ShipDefinitionFrigate.h"
#include "definitions/ship/ShipDefinitionSupport.h"
#include "objects/TextNotifier.h"
#include "src/battle/BattleWorld.h"

using battle::CapitalShip;

namespace {

// Enters a bare battle scene that isn't initialised, so the ships in a test are those it makes
// itself. Ships get their hull, opponent and clock by hand, and the random draws a hit makes are
// scripted in the order the damage rule uses them.
class Ships : public battle_test::BattleWorld {
protected:
    void SetUp() override {
        battle = scenes::BattleScene::create();
        enter();
    }
    // A ship of that side flying a plain hull, with an opponent of the other side.
    std::shared_ptr<CapitalShip> ship(int side, double health = 2000, double total = 2000) {
        auto s = CapitalShip::create(side);
        s->setDefinition(hull(health, total));
        auto other = CapitalShip::create(1 - side);
        other->setDefinition(hull());
        s->enemy = other;
        s->internalTicks = 1000;  // past the first critical window
        return s;
    }
    // Makes a bridge device without a ship. The attribute is in percent, so 20 stands for a bonus
    // of 0.2, and a device not in use must add nothing.
    template <class Item> std::shared_ptr<battle::parts::ShipPartBridge> device(double attribute, bool inUse = true) {
        auto part = battle::parts::ShipPartBridge::create();
        auto item = Item::create();
        item->attribute = attribute;
        part->definition = item;
        part->inUse = inUse;
        return part;
    }
};

}  // namespace

TEST_F(Ships, AHitCostsByTheSideAndACriticalAddsATenthOfTheHull) {
    struct Case {
        int side;
        double draw;  // below 0.03 is a critical
        double lost;
    };
    // A hit of 20 costs an enemy three times as much, 60, and the player 0.6 of it, 12. The
    // critical costs 320: a tenth of the 2000 hull, 200, and twice the plain 60.
    for (const auto& c : std::vector<Case>{{1, 0.5, 60}, {1, 0.0, 320}, {0, 0.5, 12}}) {
        auto s = ship(c.side);
        // Draws are used up in this order: deflection first, then the critical. A draw more or
        // less in the damage rule shifts every value after it.
        core::PlainRandom::script({0.9 /* deflection */, c.draw});  // a hit of 5 or more always shakes
        s->damaged(20, s->enemy.lock());
        EXPECT_EQ(s->health, 2000 - c.lost) << c.side << " " << c.draw;
        // Of these three hits only the critical one, with its 320, marks the time of damage.
        EXPECT_EQ(s->lastDamaged == s->internalTicks, c.lost > 100);
    }
}

TEST_F(Ships, OnlyTheFirstHitOfACriticalWindowCanBeCritical) {
    auto s = ship(1);
    // Both hits find 0.0 where a critical is drawn, so the plain 60 of the second comes from the
    // window alone, which is still open 100 ticks later.
    core::PlainRandom::script({0.9, 0.0, 0.9, 0.0});
    s->damaged(20, nullptr);
    s->internalTicks += 100;
    s->damaged(20, nullptr);
    EXPECT_EQ(s->health, 2000 - 320 - 60);
}

TEST_F(Ships, FloorsHoldTheShipAndEndTheBattle) {
    auto s = ship(1, 1000, 1000);
    // The floors are percentages of the total health. The hit would leave 100 of 1000, below both,
    // and the ship is held at the lower one, 20 percent or 200, having passed the flee floor on
    // the way.
    s->fleeHealth = 30;
    s->endHealth = 20;
    core::PlainRandom::script({0.9, 0.9, 0.9});
    s->damaged(300, nullptr);  // 900 after scaling: down to 100
    EXPECT_EQ(s->health, 200);
    EXPECT_TRUE(s->fleeing);
    EXPECT_TRUE(battle->ending);
    EXPECT_FALSE(s->dying) << "a floor keeps the ship alive even against a larger hit";
}

TEST_F(Ships, DyingStartsBelowZeroNotAtZero) {
    auto s = ship(1, 60, 2000);
    // The first hit of 20 costs exactly the 60 left and ends at zero; the second takes the ship to
    // -60, and only then does dying start.
    core::PlainRandom::script({0.9, 0.9, 0.9});
    s->damaged(20, nullptr);
    EXPECT_EQ(s->health, 0);
    EXPECT_FALSE(s->dying);
    // One more draw is scripted than for the first hit, as this one starts the dying, whose length
    // varies between 100 and 150.
    core::PlainRandom::script({0.9, 0.9, 0.9, 0.5});
    s->damaged(20, nullptr);
    EXPECT_TRUE(s->dying);
    EXPECT_GE(s->dyingLength, 100);
    EXPECT_LE(s->dyingLength, 150);
    const double health = s->health;
    s->damaged(20, nullptr);
    EXPECT_EQ(s->health, health) << "a dying ship takes no more hits";
}

TEST_F(Ships, NoHitCountsWhileTheOtherSideFleesOrDamageIsStopped) {
    auto s = ship(1);
    // This ship isn't the opponent linked to the one being hit, so its fleeing has to be noticed
    // through the battle and not through that link.
    auto fleeing = CapitalShip::create(0);
    fleeing->fleeing = true;
    s->damaged(20, nullptr);
    EXPECT_EQ(s->health, 2000);
    // The flag is lowered again so that the second check rests on the stopped damage alone.
    fleeing->fleeing = false;
    battle->stopAllDamage = true;
    s->damaged(20, nullptr);
    EXPECT_EQ(s->health, 2000);
}

TEST_F(Ships, AShipWithoutAnOpponentGetsNoBonusAndHealthZeroDividesNothing) {
    auto s = CapitalShip::create(1);
    s->setDefinition(hull(0, 0));
    s->internalTicks = 1000;
    core::PlainRandom::script({0.9, 0.9, 0.9});
    s->damaged(20, nullptr);
    EXPECT_EQ(s->health, -60);
    EXPECT_TRUE(s->dying);
    // With a total of zero the crate step has nothing to be a share of and stands at 1.
    EXPECT_EQ(s->lootDroppingSpeed, 1);
}

TEST_F(Ships, AShieldBlocksEveryHitWithAtMostOneNoticeInTwoHundredTicks) {
    auto s = ship(1);
    s->createShield();
    ASSERT_TRUE(s->shield);
    // The clock moves only on every seventh hit, at 0, 7 and so on up to 994. That makes 143 ticks
    // in 1000 hits, inside the 200 in which a second notice is held back.
    for (int i = 0; i < 1000; ++i) {
        core::PlainRandom::script({0.9});
        s->damaged(20, nullptr);
        if (i % 7 == 0) s->internalTicks += 1;
    }
    EXPECT_EQ(s->health, 2000);
    EXPECT_EQ(live<objects::TextNotifier>().size(), 1u);
}

TEST_F(Ships, BridgeBonusesReadTheDevicesInUse) {
    auto s = ship(0);
    // Armour adds up the devices in use, 20 and 30 for a factor of 1.5, passing over the empty
    // slot and the idle 50. Deflection doesn't add up: it takes the first device, 10, and ignores
    // the 40.
    s->bridgeItems = {device<definitions::item::BridgeItemArmorUp>(20), nullptr,
                      device<definitions::item::BridgeItemArmorUp>(30),
                      device<definitions::item::BridgeItemArmorUp>(50, false),
                      device<definitions::item::BridgeItemDeflection>(10),
                      device<definitions::item::BridgeItemDeflection>(40)};
    EXPECT_DOUBLE_EQ(s->armorMultiplier(), 1.5);
    EXPECT_DOUBLE_EQ(s->deflectionBoost(), 0.1) << "the first counting part";
    EXPECT_DOUBLE_EQ(s->damageBoost(), 1);
    EXPECT_DOUBLE_EQ(s->criticalBoost(), 0);
    // One critical device feeds two bonuses: 25 raises the damage factor to 1.25 and the critical
    // chance by 0.25.
    s->bridgeItems.push_back(device<definitions::item::BridgeItemCritical>(25));
    EXPECT_DOUBLE_EQ(s->damageBoost(), 1.25);
    EXPECT_DOUBLE_EQ(s->criticalBoost(), 0.25);
}

TEST_F(Ships, PartsAreFiledBySlotAndBaysBeyondTheHullAreRemoved) {
    auto s = ship(0);
    // Two slots allow the indexes 0 and 1, so a bay at 2 is the first one too many.
    s->definition->slots = 2;
    auto bay = battle::parts::ShipPartSpecialWeapon::create();
    s->addPart(bay, 2);
    EXPECT_TRUE(bay->_removed);
    EXPECT_TRUE(s->specialWeapons.empty());
    auto first = battle::parts::ShipPartBridge::create();
    auto second = battle::parts::ShipPartBridge::create();
    // Bridge devices aren't bound by the hull's two slots. Filing one at 3 grows the list to four
    // with empty entries before it, which readers of the list must allow for.
    s->addPart(first, 3);
    ASSERT_EQ(s->bridgeItems.size(), 4u);
    EXPECT_FALSE(s->bridgeItems[0]);
    s->addPart(second, 3);
    EXPECT_EQ(s->bridgeItems[3], second);
    EXPECT_EQ(second->parentShip.lock(), s);
}

TEST_F(Ships, WornDownEnemiesShedCratesAndHealingStopsAtTheTotal) {
    auto s = ship(1, 4000, 4000);
    EXPECT_DOUBLE_EQ(s->lootDroppingSpeed, 0.2);
    EXPECT_DOUBLE_EQ(s->lootDroppingTarget, 0.8);
    core::PlainRandom::script({0.9, 0.9, 0.5});
    // An enemy loses 900 of 4000, and 3100 is a share of 0.775, just under the target of 0.8. One
    // crate drops and the target falls by one and a half steps, to 0.5.
    s->damaged(300, nullptr);  // 900: down to 0.775
    EXPECT_EQ(live<battle::LootCrate>().size(), 1u);
    EXPECT_DOUBLE_EQ(s->lootDroppingTarget, 0.8 - 1.5 * 0.2);
    s->health = 3900;
    // 3900 and 500 would make 4400, so the total of 4000 cuts it off; at zero health, as below,
    // healing has no effect at all.
    s->heal(500);
    EXPECT_EQ(s->health, 4000);
    s->health = 0;
    s->heal(500);
    EXPECT_EQ(s->health, 0);
}

TEST_F(Ships, ACrateDroppedWithoutDriftMovesOnlyWithTheShip) {
    auto s = ship(0);
    // The last position is set 2 behind the present one, as if the ship had just moved 2 to the
    // right; the crate takes over that step as its speed.
    s->lastX = s->position->x - 2;
    s->lastY = s->position->y;
    s->dropLootCrate(false, 0, 0);
    const auto crates = live<battle::LootCrate>();
    ASSERT_EQ(crates.size(), 1u);
    EXPECT_EQ(crates[0]->dx, 2);
    EXPECT_EQ(crates[0]->dy, 0);
    EXPECT_EQ(crates[0]->side, 0);
}

TEST_F(Ships, HolesTakeTheMaskOfTheirSize) {
    // The bounds belong to the larger mask: 200 already takes the third and 50 the second, while
    // 49.9 stays with the first.
    for (const auto& [size, mask] : std::vector<std::pair<double, const char*>>{
             {200, "erase0002.png"}, {199, "erase0001.png"}, {50, "erase0001.png"}, {49.9, "erase0000.png"}})
        EXPECT_EQ(battle::Ship::eraseMaskFor(size), mask) << size;
}

TEST_F(Ships, DestroyedHullsThrowRingsByTheirClass) {
    using namespace definitions::ship;
    EXPECT_EQ(battle::Ship::ringCountFor(*ShipDefinitionColossus::create()), 16);
    EXPECT_EQ(battle::Ship::ringCountFor(*ShipDefinitionDreadnought::create()), 8);
    EXPECT_EQ(battle::Ship::ringCountFor(*ShipDefinitionFrigate::create()), 4);
    EXPECT_EQ(battle::Ship::ringCountFor(*ShipDefinitionSupport::create()), 4);
    EXPECT_EQ(battle::Ship::ringCountFor(*ShipDefinition::create()), 3);
}

TEST_F(Ships, TheDyingTimelineOfOneHundredFiftyTicks) {
    auto s = ship(1);
    // Dying is set by hand, which fixes the length at 150 instead of leaving it to a draw.
    s->dying = true;
    s->dyingLength = 150;
    std::vector<int> big, destroyedAt;
    for (int t = 1; t <= 152 && !s->_removed; ++t) {
        // A big explosion shows only as a change of this field, so it is compared around each
        // update. After the one on tick 1 they come at the multiples of 33.
        const auto before = s->lastBigExplosion;
        s->update();
        if (s->lastBigExplosion != before) big.push_back(s->dyingTicks);
        if (s->destroyed) destroyedAt.push_back(s->dyingTicks);
    }
    EXPECT_EQ(big, (std::vector<int>{1, 33, 66, 99, 132}));
    // The hull goes one tick after its dying length, on tick 151, so the loop has to run past 150
    // to see it.
    EXPECT_EQ(destroyedAt, std::vector<int>{151});
    EXPECT_EQ(live<battle::LootCrate>().size(), 5u);
}

TEST_F(Ships, AHullWithoutAPictureGivesAShipWithoutOne) {
    // The capture must exist before the definition is set, since that call writes the message.
    core::TraceCapture traces;
    auto d = hull();
    d->im = nullptr;
    auto s = CapitalShip::create(1);
    s->setDefinition(d);
    EXPECT_FALSE(s->getImage());
    EXPECT_EQ(s->definition, d);
    EXPECT_TRUE(traces.contains("without a hull picture"));
    EXPECT_FALSE(s->pixelCheck(s->position->x, s->position->y));
}
