// The battle ship's companions: loot crates, the drop-cargo prompt, the story hook, the
// evasion planner, critical spots, escape pods, shrapnel and the shield bubble.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/CapitalShip.h"
#include "battle/CapitalShipEvasionStrategy.h"
#include "battle/EscapePod.h"
#include "battle/LootCrate.h"
#include "battle/ShipCritical.h"
#include "battle/ShipShield.h"
#include "battle/Shrapnel.h"
#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "dialog/DialogContainer.h"
#include "gui/DropCargoNotify.h"
#include "objects/TextNotifier.h"
#include "qor/flash/display/View.h"
#include "scenes/DialogScene.h"
#include "scenes/ExtraLogic.h"
#include "src/battle/BattleWorld.h"

using battle::CapitalShip;

namespace {

// Steps single battle objects by hand in a staged battle and checks the counters, spawned objects
// and removal flags they leave behind. SetUp stages a battle for each test; the tests then call
// update() or _update() directly and find what was spawned with live<T>(). They share the
// fixture's battle, with its two main ships and the view's camera, and the player's record in
// world. Where chance decides, a test either scripts PlainRandom before the call that draws or
// repeats the call over many trials.
class Companions : public battle_test::BattleWorld {
protected:
    void SetUp() override { stage(1); }
    std::shared_ptr<battle::LootCrate> crateAt(double x, double y) {
        auto crate = battle::LootCrate::create();
        crate->position->setValues(x, y);
        return crate;
    }
};

}  // namespace

TEST_F(Companions, ACrateCountsOnceWhenPointedAtAndAcceleratesTowardsItsCollector) {
    // With the camera at the origin, mouse and scene coordinates agree, so the pointer at (420,
    // 200) is 20 pixels from the crate.
    battle->view->camera->setValues(0, 0);
    auto crate = crateAt(400, 200);
    // Fixes the kind of crate, since gold ones have a counter of their own and lootCollected would
    // then stay at 0.
    crate->gold = false;
    qor::InputManager::mouse->handleMouseMove(420, 200);
    qor::InputManager::mouse->cycle();
    crate->update();
    EXPECT_EQ(battle->lootCollected, 1);
    EXPECT_EQ(crate->target.lock(), battle->playerShip);
    const auto notices = live<objects::TextNotifier>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->text, "+Loot");
    // A second collector must not count the crate again, even when it is the other ship.
    crate->collect(battle->enemyShip);
    crate->update();
    EXPECT_EQ(battle->lootCollected, 1) << "collected once";
    // The three values fit 0.02 per unit with a ceiling of 4: 50 gives 1, while 300 would give 6
    // and is held at 4.
    EXPECT_DOUBLE_EQ(battle::LootCrate::pullSpeed(1), 0.02);
    EXPECT_DOUBLE_EQ(battle::LootCrate::pullSpeed(50), 1);
    EXPECT_DOUBLE_EQ(battle::LootCrate::pullSpeed(300), 4);
}

TEST_F(Companions, ACrateLostBehindTheViewIsRemovedUncounted) {
    battle->view->camera->setValues(1000, 0);
    // Keeps the pointer far from the crate, so the crate cannot be collected in the update that
    // should remove it.
    qor::InputManager::mouse->handleMouseMove(900, 590);
    // The view's left edge is at 1000, so the crate is 65 pixels behind it, far enough to be
    // removed in one update.
    auto crate = crateAt(1000 - 65, 300);
    crate->update();
    EXPECT_TRUE(crate->_removed);
    // The kind of this crate is not fixed, so both counters are summed.
    EXPECT_EQ(battle->lootCollected + battle->goldLootCollected, 0);
}

TEST_F(Companions, DroppingTheCargoEmptiesTheHoldDropsFiveCratesAndFlees) {
    auto cargo = std::make_shared<definitions::commodity::CommodityDefinition>();
    cargo->amount = 10;
    world->player->commodities = {cargo};
    auto prompt = gui::DropCargoNotify::create();
    // Calls the button's handler directly, without a click. It clears the hold, drops the crates
    // and starts the flight in one go.
    prompt->_otherHit();
    EXPECT_EQ(world->player->getCargo(), 0);
    const auto crates = live<battle::LootCrate>();
    EXPECT_EQ(crates.size(), 5u);
    for (const auto& crate : crates) EXPECT_EQ(crate->side, 0);
    EXPECT_TRUE(battle->playerShip->fleeing);
    EXPECT_FALSE(battle->enemyShip->fleeing);
}

TEST_F(Companions, TheTransportScriptBringsOneAllyOnceTheFlagshipIsWorn) {
    for (const char* name : {"", "quest2", "quest1_transport"}) {
        // Staged anew for each name, so that an ally or lowered health from one round does not
        // reach the next.
        stage(1);
        battle->extraLogic = name;
        // Exactly 80 percent must not set the script off; one point less does.
        battle->enemyShip->health = 0.8 * battle->enemyShip->totalHealth;
        const auto before = live<CapitalShip>().size();
        battle->el->update(*battle);
        EXPECT_EQ(live<CapitalShip>().size(), before) << "at 80 percent: " << name;
        battle->enemyShip->health -= 1;
        battle->el->update(*battle);
        // The second update runs with the condition still true and must not bring a second ally.
        battle->el->update(*battle);
        const bool scripted = std::string(name) == "quest1_transport";
        EXPECT_EQ(live<CapitalShip>().size(), before + (scripted ? 1 : 0)) << name;
        // The dialog opens over the battle, or waits its turn while a prompt holds the input.
        const auto asked = live<dialog::DialogContainer>().size() + scenes::DialogScene::creationQueue.size();
        EXPECT_EQ(asked, scripted ? 1u : 0u) << name;
        if (!scripted) continue;
        // The newest ship is the last in the list, so back() is the ally.
        const auto ally = live<CapitalShip>().back();
        EXPECT_EQ(ally->side, 0);
        EXPECT_TRUE(ally->angry);
        EXPECT_EQ(ally->position->x, battle->playerShip->position->x - 1000);
        EXPECT_EQ(battle->allShips.size(), 2u) << "the ally is not one of the battle's ships";
        // The queue is static and would otherwise carry the waiting dialog into later tests.
        scenes::DialogScene::reset();
    }
}

TEST_F(Companions, ThePlannerKeepsMovesInsideTheBandsAndMovesWeightByWeight) {
    // A move is as long as the ship's weight, held between 100 and 400.
    EXPECT_EQ(battle::CapitalShipEvasionStrategy::moveLength(0), 100);
    EXPECT_EQ(battle::CapitalShipEvasionStrategy::moveLength(250), 250);
    EXPECT_EQ(battle::CapitalShipEvasionStrategy::moveLength(900), 400);
    battle->view->camera->setValues(0, 0);
    auto ship = battle->enemyShip;
    ship->floatShiftY = 0;  // each place below is the middle of the ship's float
    for (int trial = 0; trial < 50; ++trial) {
        ship->position->setValues(480, 320);
        auto planner = battle::CapitalShipEvasionStrategy::create(ship);
        // A length of 0 with a tick already counted ends the current strategy, so the next
        // _update() plans a new one.
        planner->length = 0;
        planner->strategyTicks = 1;
        planner->_update();
        // The planner may also choose to wait, and then there is no move to check.
        if (planner->strategy != battle::CapitalShipEvasionStrategy::MOVING) continue;
        const double ty = ship->position->y + planner->length * planner->dy;
        // Only moves that lead further out are forbidden: from 320 the ship is already below 300
        // and may still go up. The sideways limits of 100 and 700 work the same way.
        EXPECT_FALSE(ty > 300 && planner->dy > 0) << "never down below 300 from 320";
        const double tx = ship->position->x + planner->length * planner->dx;
        EXPECT_FALSE(tx < 100 && planner->dx < 0);
        EXPECT_FALSE(tx > 700 && planner->dx > 0);
    }
    // A formation ship's moves end within its reach of its place in the formation, counting
    // the moves it has made, and inside its row's heights.
    ship->evasionReach = 150;
    // The ship already stands 30 to the right of its place, so with a reach of 150 a move may take
    // it at most 120 further right or 180 left.
    ship->evasionShift = 30;
    ship->evasionTop = 120;
    ship->evasionBottom = 320;
    int moves = 0;
    for (int trial = 0; trial < 50; ++trial) {
        ship->position->setValues(480, 220);
        auto planner = battle::CapitalShipEvasionStrategy::create(ship);
        planner->length = 0;
        planner->strategyTicks = 1;
        planner->_update();
        if (planner->strategy != battle::CapitalShipEvasionStrategy::MOVING) continue;
        ++moves;
        EXPECT_NEAR(30 + planner->length * planner->dx, 0, 150);
        EXPECT_NEAR(ship->position->y + planner->length * planner->dy, 220, 100);
    }
    // Trials that chose to wait are skipped, so this makes sure that the bounds above were really
    // tested.
    EXPECT_GT(moves, 10);
    // Equal draws make each try fail alike. The planner must then give up and wait with a fresh
    // count, not search without end or accept a move out of bounds.
    core::PlainRandom::script(std::vector<double>(400, 1.0));  // every try ends far down and right
    ship->position->setValues(690, 320);
    auto stuck = battle::CapitalShipEvasionStrategy::create(ship);
    stuck->length = 0;
    stuck->strategyTicks = 1;
    stuck->_update();
    EXPECT_EQ(stuck->strategy, battle::CapitalShipEvasionStrategy::WAITING);
    EXPECT_EQ(stuck->strategyTicks, 0);
}

// A row's heights are those of the middle of a ship's float: a ship at the edge of its row,
// its float carrying it the whole reach back inside, may not plan the small move that ends
// past the edge, which its float would then carry the reach further out.
TEST_F(Companions, ThePlannerKeepsTheMiddleOfTheFloatInsideTheRow) {
    battle->view->camera->setValues(0, 0);
    auto ship = battle->enemyShip;
    ship->evasionTop = 120;
    ship->evasionBottom = 320;
    const double reach = CapitalShip::FLOAT_REACH_Y;
    struct Edge {
        double middle, lift, step;  // the middle of the float, the float now, the move tried
    };
    // The two edges mirror each other. At the lower one the ship is drawn the reach above 320, so
    // a step of 5 down seems to stay inside the row, but the middle of its float would end at 325.
    for (const auto& [middle, lift, step] : {Edge{320, -reach, 5}, Edge{120, reach, -5}}) {
        ship->floatShiftY = lift;
        ship->position->setValues(480, middle + lift);
        auto planner = battle::CapitalShipEvasionStrategy::create(ship);
        planner->length = 0;
        planner->strategyTicks = 1;
        // Needed to turn the step into a draw: a draw d gives a dy of (d - 0.5) * 6, so 0.5 + step
        // / length / 6 makes a move of exactly step pixels.
        const double length = battle::CapitalShipEvasionStrategy::moveLength(ship->shipWeight());
        // The move's length as drawn, no way sideways and the small step up or down; then
        // only moves that stay where they are.
        std::vector<double> draws{0.5, 0.5, 0.5 + step / length / 6};
        // After the first try is refused, the next has no movement and ends on the edge itself,
        // which is allowed. That is why the planner can be required to be MOVING below.
        draws.resize(400, 0.5);
        core::PlainRandom::script(draws);
        planner->_update();
        ASSERT_EQ(planner->strategy, battle::CapitalShipEvasionStrategy::MOVING);
        // Measured from the middle of the float and not from the ship's present position, which
        // the float has shifted.
        const double end = middle + planner->length * planner->dy;
        EXPECT_GE(end, 120 - 1e-9) << "from " << middle << " with the float at " << lift;
        EXPECT_LE(end, 320 + 1e-9) << "from " << middle << " with the float at " << lift;
    }
}

TEST_F(Companions, AShipNeverOnScreenIsRemovedAfterFiveHundredTicks) {
    auto ship = battle->enemyShip;
    auto planner = battle::CapitalShipEvasionStrategy::create(ship);
    for (int i = 0; i < 499; ++i) {
        // Put back before each update, so that no planned move can bring the ship towards the
        // screen. The 500th update in a row off screen removes it.
        ship->position->setValues(-5000, 300);
        planner->_update();
    }
    EXPECT_FALSE(ship->_removed);
    planner->_update();
    EXPECT_TRUE(ship->_removed);
}

TEST_F(Companions, AStunnedMoveSlowsToAStopWithoutEndingEarly) {
    auto ship = battle->enemyShip;
    auto planner = battle::CapitalShipEvasionStrategy::create(ship);
    planner->setStrategy(battle::CapitalShipEvasionStrategy::MOVING);
    planner->length = 400;
    planner->dx = 1;
    ship->stunned = 1000;
    // Twenty-one updates bring the speed down to exactly 0, well before a move of 400 could be
    // finished.
    for (int i = 0; i < 21; ++i) planner->_update();
    EXPECT_EQ(planner->speedMult, 0);
    const double x = ship->position->x;
    planner->_update();
    EXPECT_EQ(ship->position->x, x);
    // A stopped ship has not arrived: the move stays open, although the position no longer
    // changes.
    EXPECT_EQ(planner->strategy, battle::CapitalShipEvasionStrategy::MOVING);
}

TEST_F(Companions, ASpotExplodesOnceAndHitsWhatLiesUnderIt) {
    auto under = objects::Actor::create();  // what lies under the spot, of either side
    under->setImage(picture(20, 20, 0, 0, 20, 20));
    // The rectangle alone decides the hit, so the test does not depend on where the explosion's
    // samples fall.
    under->pixelCheckDamage = false;
    under->side = 1;
    under->health = 1000;
    under->position->setValues(500, 500);
    auto spot = battle::ShipCritical::create();
    spot->parentShip = battle->enemyShip;
    spot->side = 1;
    spot->position->setValues(500, 500);
    // The blow is enough to set the spot off, and the explosion takes 250 from what lies under it,
    // although both are on side 1.
    spot->damaged(200, nullptr);
    EXPECT_TRUE(spot->exploded);
    EXPECT_TRUE(spot->_removed) << "no frames: gone";
    EXPECT_EQ(under->health, 750);
    // Neither a direct call nor further damage may repeat the blast; a second one would leave 500.
    spot->explode();
    spot->damaged(500, nullptr);
    EXPECT_EQ(under->health, 750) << "once";
    // The digits and the extension are dropped before the ending is added, so numbered frames and
    // hull variants share one shrapnel picture.
    EXPECT_EQ(battle::ShipCritical::shrapnelName("hull2critical0001.png"), "hullcriticalshrapnel.png");
    EXPECT_EQ(battle::ShipCritical::shrapnelName("plate.png"), "plateshrapnel.png");
}

TEST_F(Companions, OnlyTheMainShipsLaunchPodsAndOnlyAnEnemyPodCanBeShot) {
    // The escort is a complete ship with a hull, but it is neither the battle's playerShip nor its
    // enemyShip, so its end launches nothing.
    auto escort = CapitalShip::create(1);
    escort->setDefinition(hull());
    escort->destroy();
    EXPECT_TRUE(live<battle::EscapePod>().empty());
    battle->enemyShip->destroy();
    battle->playerShip->destroy();
    const auto pods = live<battle::EscapePod>();
    ASSERT_EQ(pods.size(), 2u);
    for (const auto& pod : pods) {
        EXPECT_EQ(pod->dx, 2);
        // Even the smallest damage removes an enemy pod, while the player's ignores it.
        pod->damaged(0.001, nullptr);
        EXPECT_EQ(pod->_removed, pod->side == 1);
    }
}

TEST_F(Companions, ShrapnelNeverStandsStillAndLeavesOffScreen) {
    // Draws of 0.5 lie in the middle of the range and would give no speed at all. The 0.9 and 0.1
    // that follow let a later draw move the piece.
    core::PlainRandom::script({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.9, 0.1});
    auto piece = battle::Shrapnel::create(qor::tools::Point(300, 300), "Particles");
    EXPECT_GE(std::abs(piece->dx) + std::abs(piece->dy), 0.5);
    auto lost = battle::Shrapnel::create(qor::tools::Point(-3000, 300), "Particles");
    lost->update();
    EXPECT_TRUE(lost->_removed);
}

TEST_F(Companions, TheShieldOpensHoldsClosesAndLivesFiveHundredAndOneUpdates) {
    std::vector<int> frames;
    // Samples both sides of each change: frame 4 at the start, 0 from 49 through 450, 4 again at
    // 499, and 0 at 500.
    for (int t : {1, 9, 10, 49, 50, 449, 450, 499, 500}) frames.push_back(battle::ShipShield::frameAt(t));
    EXPECT_EQ(frames, (std::vector<int>{4, 4, 4, 0, 0, 0, 0, 4, 0}));
    battle->playerShip->createShield();
    auto shield = battle->playerShip->shield;
    EXPECT_EQ(shield->scaleX, 2);
    // A negative vertical scale mirrors the picture top to bottom at the same size.
    EXPECT_EQ(shield->scaleY, -2);
    int updates = 0;
    // The limit of 600 ends the loop if the shield is never removed, so the test fails on the
    // count instead of hanging.
    while (!shield->_removed && updates < 600) {
        shield->update();
        ++updates;
    }
    EXPECT_EQ(updates, 501);
}

TEST_F(Companions, AnAllyWithoutTheSpecialWeaponRecordKeepsItsOwnBays) {
    // Must exist before armAlly runs, so that the message about the missing record is caught.
    core::TraceCapture traces;
    auto ally = hull();
    ally->specialWeapons = {nullptr, nullptr};
    // The same hull comes back when the record is not found, and its two empty bays are left as
    // they were.
    EXPECT_EQ(scenes::ExtraLogic::armAlly(ally), ally);
    EXPECT_TRUE(traces.contains("item 11"));
    EXPECT_EQ(ally->specialWeapons, (definitions::ship::ShipDefinition::ItemList{nullptr, nullptr}));
}
