// The munitions: the base's timed, bowed flight and depth course; lasers, cannon balls,
// missiles, torpedoes and flares; flak bursts and craft bullets; mines, bombs and EMP waves.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/Bullet.h"
#include "battle/CannonBall.h"
#include "battle/Emp.h"
#include "battle/Fighter.h"
#include "battle/FlakBullet.h"
#include "battle/Flare.h"
#include "battle/Laser.h"
#include "battle/Mine.h"
#include "battle/Missile.h"
#include "battle/RepairDroid.h"
#include "battle/Torpedo.h"
#include "battle/WeaponDroid.h"
#include "battle/parts/ShipPartBridge.h"
#include "definitions/item/BridgeItemImprovedFighters.h"
#include "definitions/item/WeaponCannon.h"
#include "src/battle/BattleField.h"

namespace battle_test {

// A munition that flies the base's path and nothing more.
class PlainShot : public battle::Munition {
public:
    CORE_CLASS(PlainShot, "battle_test.PlainShot", battle::Munition)
    static std::shared_ptr<PlainShot> create() {
        auto shot = std::make_shared<PlainShot>();
        shot->construct();
        return shot;
    }
    // The base's update comes first and the shot is then moved by an explicit call, so these tests
    // see the path itself, with no strike or removal added by a real weapon.
    void _update() override {
        Munition::_update();
        moveTowardsDest();
    }
};
CORE_REGISTER(PlainShot) {}

}  // namespace battle_test

namespace {

using battle_test::PlainShot;
namespace item = definitions::item;

// One battle serves a whole test, and whatever is not removed stays in it. Later sections
// therefore set up at other heights, such as 300 or 1000, or count on what earlier hits left
// behind.
class Munitions : public battle_test::BattleField {
protected:
    // A plain actor of that side with an opaque w by h picture centred on (x, y).
    std::shared_ptr<objects::Actor> thingAt(int side, double x, double y, int w = 20, int h = 20) {
        // A plain actor starts with health 1 and is not removed when that falls below zero. Tests
        // can keep hitting the same one and add up the exact damage, as in 1 - 30 - 5.
        auto a = objects::Actor::create();
        a->side = side;
        a->position->x = x;
        a->position->y = y;
        a->setImage(picture(w, h));
        return a;
    }
    std::shared_ptr<PlainShot> shotFrom(double x, double y, double endX, double endY, int side = 0) {
        auto shot = PlainShot::create();
        shot->position->x = x;
        shot->position->y = y;
        shot->endX = endX;
        shot->endY = endY;
        shot->side = side;
        return shot;
    }
    // The muzzle is stored apart from the position, and both must be set: the position moves on,
    // while the initial point stays as the start of the line.
    std::shared_ptr<battle::Laser> laser(double x, double y, double endX, double endY, int damage) {
        auto l = battle::Laser::create();
        l->position->x = l->initialX = x;
        l->position->y = l->initialY = y;
        l->endX = endX;
        l->endY = endY;
        l->damage = damage;
        return l;
    }
};

// A plain shot takes 150 ticks whatever the distance. The offsets are not set here, so they are
// read back from the shot and the expected position is built from them.
TEST_F(Munitions, AShotBowsOutMidwayAndLandsOnItsEndPointOnTime) {
    auto shot = shotFrom(0, 0, 300, 100, 1);
    shot->initialDepth = 0.8;
    ticks(75);
    EXPECT_GE(shot->middleOffsetY, 0) << "an enemy's shot bows downward";
    // Half of the offset shows at half way, as on a quadratic curve whose control point is the
    // line's middle plus the offset: 0.25 * 0 + 0.5 * (150 + offset) + 0.25 * 300 = 150 + offset /
    // 2.
    EXPECT_NEAR(shot->position->x, 150 + shot->middleOffsetX / 2, 1e-9);
    EXPECT_NEAR(shot->position->y, 50 + shot->middleOffsetY / 2, 1e-9);
    ticks(75);
    EXPECT_DOUBLE_EQ(shot->position->x, 300);
    EXPECT_DOUBLE_EQ(shot->position->y, 100);
    EXPECT_DOUBLE_EQ(shot->depth, 0.6) << "fired from 0.8 or farther, it goes back to the far plane";
    // Ticks past the 150th must neither carry the shot beyond its end point nor bring the bow
    // back.
    ticks(10);
    EXPECT_DOUBLE_EQ(shot->position->x, 300);

    auto near = shotFrom(0, 0, 10, 10);
    // Just under the limit of 0.8, so this shot ends at depth 1.0 where the one before ended at
    // 0.6. The two together pin the limit.
    near->initialDepth = 0.79;
    ticks(150);
    EXPECT_LE(near->middleOffsetY, 0) << "the player's shot bows upward";
    EXPECT_DOUBLE_EQ(near->depth, 1.0);

    // A homing shot ends on where its target is at the end, plus its aimed point.
    auto target = thingAt(1, 500, 500);
    // The end point given here, (0, 0), must lose to the target. That one moves before each tick,
    // so on the 150th it stands at 500 + 150 = 650.
    auto homing = shotFrom(0, 0, 0, 0);
    homing->target = target;
    homing->homing = true;
    for (int t = 0; t < 150; ++t) {
        target->position->x += 1;
        ticks(1);
    }
    EXPECT_DOUBLE_EQ(homing->position->x, 650 + homing->targetOffsetX);
    // The picture reaches 10 each way from its centre, so its middle half is 5 each way.
    EXPECT_LE(std::abs(homing->targetOffsetX), 5.0) << "within the middle half of a 20-unit picture";
}

// A laser covers 10 units a step and looks at its distance before it moves. On the 11th step it
// finds 100, past the 95 of its line, and ends, yet it still makes that step's move and stops at
// 110.
TEST_F(Munitions, ALaserDealsItsDamageWhereItEnds) {
    auto target = thingAt(1, 95, 0);
    auto shot = laser(0, 0, 95, 0, 30);
    ticks(10);
    EXPECT_FALSE(shot->_removed);
    // The 10th step still works with the 90 units covered by the nine before it, hence 90 / 95 and
    // not 100 / 95.
    EXPECT_NEAR(shot->handleY, 1 - 2 * 90.0 / 95, 1e-12) << "the handle slides toward the end";
    ticks(1);
    EXPECT_TRUE(shot->_removed) << "removed at its 11th step";
    EXPECT_DOUBLE_EQ(shot->position->x, 110);
    EXPECT_DOUBLE_EQ(target->health, 1 - 30);

    // No direction: it ends at once, dealing its damage at its muzzle, and never moves.
    auto still = laser(95, 0, 95, 0, 5);
    ticks(1);
    EXPECT_TRUE(still->_removed);
    EXPECT_DOUBLE_EQ(still->position->x, 95);
    // A line of no length has no direction: dividing by its length would be 0 / 0, and the NaN
    // would stay in the position from then on.
    EXPECT_FALSE(std::isnan(still->position->y));
    EXPECT_DOUBLE_EQ(target->health, 1 - 30 - 5);

    // A big laser already 100 units along ends on its first tick when its line is shorter.
    auto big = laser(0, 0, 100, 0, 1);
    big->big = true;
    // Calling move() directly advances the laser without the end check of an update, so the check
    // first happens on the tick below.
    for (int i = 0; i < 10; ++i) big->move();
    ticks(1);
    EXPECT_TRUE(big->_removed);

    auto miss = laser(0, 300, 50, 300, 7);
    ticks(6);
    EXPECT_TRUE(miss->_removed);
    // The last 1 is the big laser's, which ended at 100, within the 85 to 105 that the target's
    // picture spans. Only the 7 of this laser is missing from the sum.
    EXPECT_DOUBLE_EQ(target->health, 1 - 30 - 5 - 1) << "a laser that ends in empty space harms nobody";
}

// Start and end set a pace, not a stopping place: the way between them takes 100 ticks and the
// flight goes on beyond at the same speed. A ball from 0 to 100 is at x 200 on tick 200, the first
// tick on which it may strike.
TEST_F(Munitions, CannonBallsAndTorpedoesStrikeOnlyShipsAndOnlyInTheirWindow) {
    auto gun = item<item::WeaponCannon>();
    gun->damage = 50;
    auto ship = shipAt(1, 200, 0);
    auto notAShip = thingAt(1, 200, 300, 100, 60);
    auto ball = battle::CannonBall::create();
    ball->startX = 0;
    ball->endX = 100;
    ball->hits = true;
    ball->target = ship;
    ball->definition = gun;
    // The same flight 300 lower, with a target of the same kind of size in the same place. Only
    // the target's type differs, so only that can explain why this ball flies on.
    auto stray = battle::CannonBall::create();
    stray->startY = stray->endY = 300;
    stray->endX = 100;
    stray->hits = true;
    stray->target = notAShip;
    stray->definition = gun;
    const double full = ship->health;
    ticks(199);
    EXPECT_EQ(ship->health, full) << "on the ship's picture since tick 150, but not yet";
    ticks(1);
    EXPECT_LT(ship->health, full);
    EXPECT_TRUE(ball->_removed);
    EXPECT_FALSE(stray->_removed) << "a target that is no ship is passed by";
    EXPECT_DOUBLE_EQ(notAShip->health, 1);
    // With the 200 ticks already run this makes 301, one past the last tick the ball lives
    // through.
    ticks(101);
    EXPECT_TRUE(stray->_removed) << "gone after its 300th tick";

    auto torpedoShip = shipAt(1, 0, 1000, 400, 60);
    auto torpedo = battle::Torpedo::create();
    torpedo->startY = torpedo->endY = 1000;
    torpedo->startX = -2000;
    torpedo->endX = -1000;  // at x 0 on its 200th tick
    torpedo->startDepth = 1;
    torpedo->endDepth = 0.5;
    torpedo->hits = true;
    torpedo->damage = 80;
    // On tick 200 it also crosses the ship at (0, 1000), which is not its target, and must leave
    // it unharmed.
    torpedo->target = notAShip;  // never a ship: it cannot strike
    const double before = torpedoShip->health;
    ticks(380);
    EXPECT_EQ(torpedoShip->health, before);
    ticks(1);
    // This is tick 381 of its flight. The fade loses 0.02 a tick, so 19 ticks before the end at
    // 400 there is 19 * 0.02 = 0.38 left.
    EXPECT_NEAR(torpedo->alpha, 0.38, 1e-9);
    ticks(19);
    EXPECT_NEAR(torpedo->alpha, 0, 1e-9);
    ticks(1);
    EXPECT_TRUE(torpedo->_removed);

    // The same course with a ship as the target. The field has run for about 700 ticks by now, so
    // the strike on this torpedo's own 200th tick shows that the window counts from its launch and
    // not from the battle's start.
    auto striking = battle::Torpedo::create();
    striking->startY = striking->endY = 1000;
    striking->startX = -2000;
    striking->endX = -1000;
    striking->hits = true;
    striking->damage = 80;
    striking->target = torpedoShip;
    ticks(199);
    EXPECT_EQ(torpedoShip->health, before);
    ticks(1);
    EXPECT_LT(torpedoShip->health, before);
    EXPECT_TRUE(striking->_removed);
}

// The first tick may turn the nose by any amount, here away from -170. The limit of 5 degrees is
// checked only from the sixth tick on.
TEST_F(Munitions, AMissileTurnsItsNoseAtMostFiveDegreesATickAndExplodesOnTime) {
    auto target = thingAt(1, 600, 0);
    auto missile = battle::Missile::create();
    missile->rotation = -170;
    missile->target = target;
    ticks(1);
    const double first = missile->rotation;
    EXPECT_NE(first, -170) << "from its first tick the nose points along the path";
    ticks(4);
    for (int t = 5; t < 150; ++t) {
        const double before = missile->rotation;
        ticks(1);
        // t counts the ticks run before this one, so 149 is the 150th step, on which the missile
        // explodes and its rotation no longer matters.
        if (t < 149) {
            EXPECT_LE(std::abs(missile->rotation - before), 5 + 1e-9) << t;
        }
    }
    EXPECT_TRUE(missile->_removed) << "exploded at its 150th step";
}

TEST_F(Munitions, AFlareDriftsAtItsVelocityThenAtTwiceItDecaying) {
    auto flare = battle::Flare::create();
    flare->dx = 1;
    flare->delay = 20;
    // During the delay it moves 1 a tick, reaching 20. The 21st step is doubled but not yet
    // decayed, giving 22, and each step after it shrinks by 2 percent, so the next adds 1.96.
    ticks(20);
    EXPECT_DOUBLE_EQ(flare->position->x, 20);
    ticks(1);
    EXPECT_DOUBLE_EQ(flare->position->x, 22);
    ticks(1);
    EXPECT_DOUBLE_EQ(flare->position->x, 22 + 2 * 0.98);
}

TEST_F(Munitions, FlakDestroysMissilesAndCraftOfBothSidesWithinFiftyAndChains) {
    auto close = battle::Missile::create();
    close->position->x = 49.9;
    auto edge = battle::Missile::create();
    edge->position->x = -50;
    auto ownFighter = battle::Fighter::create();
    ownFighter->position->y = 40;
    auto burst = battle::FlakBullet::create();
    burst->endX = burst->endY = 0;
    burst->extras = 2;
    // Updated by itself instead of through a tick, so that the missiles and the fighter cannot
    // move first: 49.9 and exactly 50 must still hold when the distances are measured.
    burst->update();
    EXPECT_TRUE(close->_removed);
    EXPECT_FALSE(edge->_removed) << "exactly 50 away";
    EXPECT_TRUE(ownFighter->_removed) << "flak spares neither side";

    // With the direct update above, these nine make the burst's tenth. Spent bursts are still live
    // at this point, so the count grows from 1 to 2 and then to 3.
    ticks(9);
    ASSERT_EQ(live<battle::FlakBullet>().size(), 2u) << "the next burst on the 10th tick";
    ticks(10);
    const auto chain = live<battle::FlakBullet>();
    ASSERT_EQ(chain.size(), 3u);
    for (const auto& b : chain) {
        EXPECT_LE(std::abs(b->position->x), 60);
        EXPECT_LE(std::abs(b->position->y), 60);
        EXPECT_EQ(b->side, 0);
    }
    // The last link has no extras left, so the chain of 1 + 2 bursts ends here.
    EXPECT_EQ(chain[2]->extras, 0);
}

TEST_F(Munitions, ABulletHitsOnlyWhenAStepEndsCloserThanFourToTheAimedPoint) {
    for (const double off : {3.9, 5.0}) {
        auto target = thingAt(1, 200, 300 + off);
        auto bullet = battle::Bullet::create();
        bullet->position->x = 100;
        bullet->position->y = 300;
        bullet->target = target;
        bullet->damage = 10;
        ticks(10);
        EXPECT_EQ(target->health < 1, off < 4) << off;
        // Both go, or the second round would share the field with the first round's target and
        // bullet.
        target->remove();
        bullet->remove();
    }

    // An improved-fighters device in use on the craft's ship raises the damage by its strength.
    auto ship = shipAt(0, 0, 0);
    auto device = item<item::BridgeItemImprovedFighters>();
    device->attribute = 50;
    // The cast is unchecked: it relies on a bridge item handing out a bridge part.
    auto part = std::static_pointer_cast<battle::parts::ShipPartBridge>(device->getShipPart());
    ship->bridgeItems.push_back(part);
    auto craft = battle::Fighter::create();
    craft->parentShip = ship;
    auto bullet = battle::Bullet::create();
    bullet->parentFighter = craft;
    bullet->damage = 10;
    // The strength is worked out at each call, by way of the craft, its ship and the ship's bridge
    // parts. An idle device adds nothing; once in use, its 50 makes 10 * 1.5 = 15.
    EXPECT_DOUBLE_EQ(bullet->hitStrength(), 10);
    part->inUse = true;
    EXPECT_DOUBLE_EQ(bullet->hitStrength(), 15);
}

TEST_F(Munitions, AMineStrikesShipsWhoseCoreHoldsItAndABombBlastsARadius) {
    // 150 by 90 ships: the core box reaches 50 each way across and 30 up and down.
    auto left = shipAt(1, 0, 0, 150, 90);
    auto right = shipAt(1, 90, 0, 150, 90);
    auto edge = shipAt(1, 45, 30.2, 150, 90);  // hulls float a tenth of a pixel a tick
    // Healthy enough to live through both blasts: a dying hull takes no more hits.
    for (const auto& ship : {left, right, edge}) ship->health = ship->totalHealth = 1000;
    // It starts on its end point with one tick to run, so it goes off at (45, 0): 45 across from
    // both left and right, within their 50, but 30.2 from the edge ship's height, beyond its 30.
    auto mine = battle::Mine::create();
    mine->position->x = mine->endX = 45;
    mine->position->y = mine->endY = 0;
    mine->magnitude = {0, 0};
    mine->damage = 100;
    mine->timeTicks = 1;
    const double full = left->health;
    ticks(1);
    EXPECT_TRUE(mine->_removed);
    EXPECT_LT(left->health, full);
    EXPECT_LT(right->health, full) << "every ship whose core holds it";
    EXPECT_EQ(edge->health, full) << "just past a third of the height away is outside";

    auto inRange = shipAt(1, 0, 399, 10, 10);
    auto atRange = shipAt(1, 400.2, 0, 10, 10);
    auto own = shipAt(0, 0, 0, 10, 10);
    auto bomb = battle::Mine::create();
    bomb->magnitude = {0, 0};
    bomb->timeTicks = 1;
    bomb->actLikeBomb = true;
    bomb->nearbyDistance = 400;
    bomb->damage = 50;
    // Read only now, because the mine has already taken health from the left ship.
    const double inBefore = inRange->health, atBefore = atRange->health, leftBefore = left->health;
    ticks(1);
    EXPECT_TRUE(bomb->_removed);
    EXPECT_LT(inRange->health, inBefore);
    EXPECT_EQ(atRange->health, atBefore) << "just past the radius";
    EXPECT_EQ(own->health, 1) << "a bomb is side 0 and spares that side";
    EXPECT_LT(left->health, leftBefore - 50 + 1e-9) << "landing in a core box: the blast and the contact";

    auto hit = battle::Mine::create();
    // Neither an amount nor a source is needed, and the mine is gone at once, without waiting for
    // a tick.
    hit->damaged(0, nullptr);
    EXPECT_TRUE(hit->_removed) << "any hit sets it off";
}

TEST_F(Munitions, AnEmpSweepRemovesCraftDronesAndMinesOfBothSidesByItsChance) {
    for (const double chance : {0.0, 100.0}) {
        // Every roll is fixed at 0.5, so a chance of 0 must spare everything and a chance of 100
        // must remove all that can be removed.
        core::PlainRandom::script(std::vector<double>(10000, 0.5));
        auto fighter = battle::Fighter::create();
        auto enemyMine = battle::Mine::create();
        enemyMine->side = 1;
        auto mender = battle::RepairDroid::create();
        auto gunner = battle::WeaponDroid::create();
        auto wave = battle::Emp::create();
        wave->speed = 3;
        wave->damageChance = chance;
        // It matters most in the round with chance 0: its own chance is 100, so if an inert wave
        // did anything, the craft would be lost there.
        auto inert = battle::Emp::create();
        inert->speed = 3;
        inert->inert = true;
        inert->damageChance = 100;
        ticks(19);
        EXPECT_FALSE(fighter->_removed);
        ticks(1);
        EXPECT_EQ(fighter->_removed, chance > 0);
        EXPECT_EQ(enemyMine->_removed, chance > 0);
        EXPECT_EQ(mender->_removed, chance > 0);
        EXPECT_FALSE(gunner->_removed) << "weapon drones are immune";
        ticks(29);
        EXPECT_FALSE(wave->_removed);
        ticks(1);
        EXPECT_TRUE(wave->_removed) << "gone at its 50th update";
        // The weapon drone, and after the first round the spared craft and mine too, must not be
        // left for the next round's waves.
        for (const auto& e : *battle->entities->allEntities) e->remove();
        ticks(1);
    }
}

}  // namespace
