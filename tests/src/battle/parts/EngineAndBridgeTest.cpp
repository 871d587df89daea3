// The engine part's hit and the bridge part's icon.

#include <gtest/gtest.h>

#include <memory>

#include "battle/parts/EmptyBridge.h"
#include "battle/parts/ShipPartBridge.h"
#include "battle/parts/ShipPartEngine.h"
#include "definitions/item/BridgeItemShield.h"
#include "definitions/item/EngineDefinition.h"
#include "src/battle/BattleField.h"

namespace {

namespace item = definitions::item;

// Parts are built from their item definitions here and then driven through their own fields, so
// the tests read counters directly rather than watching a whole fight.
class EngineAndBridge : public battle_test::BattleField {};

TEST_F(EngineAndBridge, AHitDisablesTheEnginesForFourHundredTicksAndIsNotRestarted) {
    auto ship = shipAt(1, 400, 100);
    auto engine = std::static_pointer_cast<battle::parts::ShipPartEngine>(item<item::EngineDefinition>()->getShipPart());
    // Only the link to the ship is set, without adding the part to the ship's lists; the engine's
    // update reaches enginesDisabled through this link.
    engine->parentShip = ship;
    ticks(1);
    engine->damaged(10, nullptr);
    EXPECT_EQ(engine->disabled, 400);
    EXPECT_EQ(engine->health, 1) << "the part itself takes no damage";
    EXPECT_FALSE(ship->enginesDisabled);
    ticks(1);
    EXPECT_TRUE(ship->enginesDisabled) << "from the engine's next update";
    ticks(100);
    engine->damaged(10, nullptr);
    // 400 less the 1 and the 100 ticks since the first hit; a restarted count would read 400
    // again.
    EXPECT_EQ(engine->disabled, 299) << "a hit while disabled changes nothing";
    EXPECT_DOUBLE_EQ(engine->alpha, 0);
    // These bring the count to 0, yet the ship's flag is cleared only by the update after that,
    // the 401st since the hit.
    ticks(299);
    EXPECT_TRUE(ship->enginesDisabled);
    ticks(1);
    EXPECT_FALSE(ship->enginesDisabled);
}

TEST_F(EngineAndBridge, ADeviceWithoutARechargeTimeShowsAFullChargeAndAnEmptySlotDoesNothing) {
    auto shield = item<item::BridgeItemShield>();
    // A share worked out as charge over recharge time would divide by zero here, so the expected
    // value is a full 1.
    shield->rechargeTicks = 0;
    auto part = std::static_pointer_cast<battle::parts::ShipPartBridge>(shield->getShipPart());
    EXPECT_EQ(part->chargeShare(), 1);
    shield->rechargeTicks = 400;
    part->rechargeTicks = 100;
    EXPECT_DOUBLE_EQ(part->chargeShare(), 0.25);

    auto empty = battle::parts::EmptyBridge::create();
    const int charge = empty->rechargeTicks;
    ticks(10);
    EXPECT_EQ(empty->rechargeTicks, charge);
    EXPECT_TRUE(empty->isHidden());
    empty->click();
    EXPECT_FALSE(empty->inUse);
}

}  // namespace
