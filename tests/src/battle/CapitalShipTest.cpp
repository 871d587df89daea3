// The capital ship: the player's steering (its limit, coasting, keys against the mouse, no
// steering without buttons or while fleeing), formation keeping, the flight's escape time
// and cargo factor, the forced flight, the flight display (and its absence without the
// display's floor), and the jets.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/CapitalShip.h"
#include "battle/ShipDisplay.h"
#include "battle/parts/ShipPartBridge.h"
#include "core/PlainRandom.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/item/BridgeItemImprovedFlee.h"
#include "definitions/ship/ShipDefinitionLoot.h"
#include "screens/Bar.h"
#include "gui/BattleShipDisplay.h"
#include "qor/Key.h"
#include "src/battle/BattleWorld.h"

using battle::CapitalShip;

namespace {

// Stages one player hull against one enemy hull and steps the ships by calling their own update
// methods, not the scene's tick, so a test knows exactly how many updates a ship has had. Between
// updates the tests overwrite speed, position and flight flags to bring a ship to the moment they
// check. Keys go in through hold, which leaves them down until it is called again. The flight
// tests read escapeTime first and count their updates from it.
class CapitalShips : public battle_test::BattleWorld {
protected:
    std::shared_ptr<CapitalShip> player;

    void SetUp() override {
        stage(1);
        player = battle->playerShip;
        // Has to follow stage, which fills the ship list read here. A hull with no hold has a
        // cargo factor of 2, the same as one with an empty hold.
        world->player->ships[0]->cargoSpace = 0;
    }
    // Writes the key state straight into the keyboard's map, which is only ever grown: code 65
    // needs a size of 66, and keys already held keep their state. The cycle at the end makes the
    // keyboard take in the change before the next ship update.
    void hold(int code, bool down) {
        auto& keys = *qor::InputManager::keyboard;
        if (keys.downMap.size() <= static_cast<std::size_t>(code)) keys.downMap.resize(static_cast<std::size_t>(code) + 1);
        keys.downMap[static_cast<std::size_t>(code)] = down;
        keys.cycle();
    }
    // The part belongs to no ship yet; it has an effect only once the test puts it into a ship's
    // bridgeItems.
    std::shared_ptr<battle::parts::ShipPartBridge> improvedFlee(double attribute) {
        auto part = battle::parts::ShipPartBridge::create();
        auto item = definitions::item::BridgeItemImprovedFlee::create();
        item->attribute = attribute;
        part->definition = item;
        part->inUse = true;
        return part;
    }
};

}  // namespace

TEST_F(CapitalShips, SteeringApproachesFiveAndCoastsDownByOnePercent) {
    hold(qor::Key::RIGHT, true);
    double top = 0;
    for (int i = 0; i < 3000; ++i) {
        player->updateFreeControl();
        // Keeps the peak instead of the last speed, so an overshoot on any of the 3000 updates
        // would fail the limit below.
        top = std::max(top, player->freeControlSpeed);
    }
    EXPECT_LT(top, 5);
    EXPECT_GT(top, 4.9);
    hold(qor::Key::RIGHT, false);
    // Starting from exactly 5 gives the coasting a closed form: 5 * 0.99^10 is about 4.522.
    player->freeControlSpeed = 5;
    for (int i = 0; i < 10; ++i) player->updateFreeControl();
    EXPECT_NEAR(player->freeControlSpeed, 5 * std::pow(0.99, 10), 1e-9);
}

TEST_F(CapitalShips, KeysSteerLeftOverTheMouseAndNothingSteersWithoutButtonsOrInFlight) {
    // The mouse is pressed at the right button's x while A is held afterwards. The two ask for
    // opposite directions, so the sign of the speed tells which one won.
    qor::InputManager::mouse->handleMouseMove(static_cast<int>(battle->moveRightButton->position->x), 300);
    qor::InputManager::mouse->handleMouseDown();
    qor::InputManager::mouse->cycle();
    hold(65, true);  // A
    player->updateFreeControl();
    EXPECT_LT(player->freeControlSpeed, 0);
    // A is still held here. From a speed of 1, one update of pure coasting gives exactly 0.99, and
    // any steering would show as a difference.
    player->freeControlSpeed = 1;
    player->fleeing = true;
    player->updateFreeControl();
    EXPECT_DOUBLE_EQ(player->freeControlSpeed, 0.99);
    player->fleeing = false;
    // Taking away one of the two buttons is enough to stop the steering, although the flight is
    // over and A is still down.
    battle->moveLeftButton = nullptr;
    player->updateFreeControl();
    EXPECT_DOUBLE_EQ(player->freeControlSpeed, 0.99 * 0.99);
}

TEST_F(CapitalShips, EscapeTimesShrinkWithFleeDevicesAndAnEmptyHold) {
    player->definition->engines = {nullptr};
    EXPECT_EQ(player->definition->escapeSpeed(), 3000);
    world->player->ships[0]->cargoSpace = 100;
    world->player->commodities.clear();
    EXPECT_DOUBLE_EQ(CapitalShip::cargoFactor(), 2);
    EXPECT_EQ(player->escapeTime(), 1500);
    player->bridgeItems = {improvedFlee(50), improvedFlee(50)};
    // Each device of 50 divides by 1.5 and the result is cut to a whole number every time: 3000 to
    // 2000, to 1333, then halved by the cargo factor to 666. Dividing once by the product could
    // round differently.
    EXPECT_EQ(player->escapeTime(), int(int(int(3000 / 1.5) / 1.5) / 2));
    world->player->ships[0]->cargoSpace = 0;
    EXPECT_DOUBLE_EQ(CapitalShip::cargoFactor(), 2) << "no hold flees like an empty one";
    player->definition->health = 0;
    // A divisor this large cuts 3000 down to zero, so the 1 shows the lower bound at work.
    player->bridgeItems = {improvedFlee(1e9)};
    EXPECT_EQ(player->escapeTime(), 1) << "never zero";
}

// The display's floor gives the bars; a battle run without it (a tool, a benchmark) flees all
// the same with no bar over the ship.
TEST_F(CapitalShips, WithoutTheDisplayAFlightShowsNoBarAndStillEnds) {
    battle::ShipDisplay::install(nullptr);
    auto enemy = battle->enemyShip;
    enemy->fleeing = true;
    const int time = enemy->escapeTime();
    // Runs one update more than the escape time, because the final stage begins on the update
    // after the time is used up.
    for (int i = 0; i <= time; ++i) enemy->update();
    // The display is installed for the whole process, so it is put back before the checks and
    // later tests find it again.
    gui::BattleShipDisplay::install();
    EXPECT_FALSE(enemy->fleeUnderlay);
    EXPECT_TRUE(enemy->fleeTextDisplay) << "the caption needs no display";
    EXPECT_TRUE(enemy->finalFleeStage());
}

TEST_F(CapitalShips, AFlightFillsItsBarThenAcceleratesAndAFledEnemyRemovesItself) {
    auto enemy = battle->enemyShip;
    enemy->fleeing = true;
    const int time = enemy->escapeTime();
    // Exactly the escape time: the bar is full, but the final stage has not begun. The single
    // update further down crosses that border.
    for (int i = 0; i < time; ++i) enemy->update();
    ASSERT_TRUE(enemy->fleeUnderlay);
    EXPECT_DOUBLE_EQ(std::static_pointer_cast<screens::Bar>(enemy->fleeUnderlay)->progress, 1);
    EXPECT_FALSE(enemy->finalFleeStage());
    const double dx = enemy->dx;
    enemy->update();
    EXPECT_TRUE(enemy->finalFleeStage());
    EXPECT_GT(enemy->dx, dx);
    enemy->evasion = nullptr;  // its random dodges could carry it back across the line
    enemy->position->x = player->position->x + 1601;
    enemy->update();
    EXPECT_TRUE(enemy->_removed);
}

TEST_F(CapitalShips, AnEndedFlightFadesItsCaptionAndResumesItsProgress) {
    player->fleeing = true;
    for (int i = 0; i < 10; ++i) player->update();
    player->fleeing = false;
    player->update();
    EXPECT_FALSE(player->fleeOverlay);
    ASSERT_TRUE(player->fleeTextDisplay);
    // The bar goes on the first update after the flight ends, while the caption stays and needs
    // these further updates to fade out.
    for (int i = 0; i < 201; ++i) player->update();
    EXPECT_FALSE(player->fleeTextDisplay);
    player->fleeing = true;
    player->update();
    // Ten updates of flight count ten. The 202 updates without flight neither add to that nor
    // reset it, so the first update of the new flight makes it eleven.
    EXPECT_EQ(player->fleeingProgress, 11);
}

TEST_F(CapitalShips, AnAlwaysFleeingHullFleesOnItsFiveHundredFirstTickOnScreen) {
    auto runner = CapitalShip::create(1);
    auto d = definitions::ship::ShipDefinitionLoot::create();
    d->health = d->totalHealth = 1000;
    d->im = picture(100, 50, 0, 0, 100, 50);
    runner->setDefinition(d);
    runner->enemy = player;
    runner->position->setValues(480, 300);
    for (int i = 0; i < 500; ++i) {
        // Clearing the evasion and resetting the position on each round keep the hull on screen,
        // so that all 500 updates count.
        runner->evasion = nullptr;
        runner->update();
        runner->position->setValues(480, 300);
    }
    EXPECT_FALSE(runner->fleeing);
    runner->update();
    EXPECT_TRUE(runner->fleeing);
}

TEST_F(CapitalShips, EachSideKeepsOneMarkedTarget) {
    auto second = CapitalShip::create(1);
    second->setDefinition(hull());
    EXPECT_FALSE(second->noOtherTargets()) << "the flagship carries the mark";
    // Both ships stay in the field; only the mark goes. The answer therefore follows the flag and
    // not the number of ships on the side.
    battle->enemyShip->isTarget = false;
    EXPECT_TRUE(second->noOtherTargets());
    EXPECT_EQ(player->getTarget(), second) << "the newest ship of the other side";
}

TEST_F(CapitalShips, EnemiesCloseOnTheirSlotButNotOnAPlayerInFinalFlight) {
    auto enemy = battle->enemyShip;
    enemy->position->x = player->position->x - 1000;
    enemy->dx = 0;
    enemy->update();
    // One update adds a push of 0.05 towards the slot and then takes off one percent, which gives
    // 0.0495.
    EXPECT_NEAR(enemy->dx, 0.05 * 0.99, 1e-9);
    player->_finalFleeStage = true;
    player->fleeing = true;
    enemy->dx = 1;
    enemy->update();
    // Only the one percent loss is left. With the push still applied, the speed would be 1.05 *
    // 0.99 = 1.0395.
    EXPECT_NEAR(enemy->dx, 0.99, 1e-9);
}

TEST_F(CapitalShips, AHullWithoutJetPositionsHasNoJets) {
    player->definition->jetGlowPositions = nullptr;
    player->update();
    EXPECT_TRUE(player->jet && player->jet->empty());
    // The same ship picks up a list given later at its next update, with one jet for each pair of
    // offsets from the hull's position.
    player->definition->jetGlowPositions =
        std::make_shared<std::vector<std::vector<double>>>(std::vector<std::vector<double>>{{-80, 0}, {-80, 20}});
    player->update();
    ASSERT_EQ(player->jet->size(), 2u);
    // The offset shrinks with the hull when it scales on depth: at a depth of 0.5, the 20 becomes
    // 10.
    EXPECT_EQ((*player->jet)[1]->position->y, player->position->y + 20 * (player->scaleOnDepth ? player->depth : 1));
}
