// Fighters, bombers and drones: the craft's attack runs and their ends, the weapon drone's
// lasers, the repair drone's beams.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/Bomber.h"
#include "battle/Bullet.h"
#include "battle/Fighter.h"
#include "battle/Laser.h"
#include "battle/RepairBeam.h"
#include "battle/RepairDroid.h"
#include "battle/WeaponDroid.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/item/WeaponCannon.h"
#include "qor/game/EntityHelper.h"
#include "src/battle/BattleField.h"

namespace {

namespace item = definitions::item;

// Flies craft in a bare field by running whole scene ticks, so craft, shots and beams are all
// stepped by the scene. Ships are made first, because a craft is then given one as its target or
// its parentShip. Lifetimes are checked from both sides: still there on the last tick allowed,
// gone one tick later. Tick counts add up within a test, so an extra tick early on shifts each
// later check.
class Craft : public battle_test::BattleField {
protected:
    // A fighter of side 0, already on the enemy's plane and attacking the ship.
    std::shared_ptr<battle::Fighter> attacking(const std::shared_ptr<battle::CapitalShip>& target, double x, double y) {
        auto f = battle::Fighter::create();
        f->position->x = x;
        f->position->y = y;
        f->depth = 0.5;
        f->changeState(f->stateAttack);
        f->target = target;
        // Comes after the position is set, since the angle is measured from where the fighter
        // stands.
        f->rotation = f->getHelper()->angleTo(*target);
        return f;
    }
};

TEST_F(Craft, AnAttackingCraftFiresThreeBulletsEveryHundredTicksWithinRange) {
    auto enemy = shipAt(1, 400, 300);
    auto fighter = attacking(enemy, 400, 150);
    std::vector<int> shots;
    for (int t = 0; t < 100; ++t) {
        const int before = fighter->bulletCount;
        ticks(1);
        // Put back after every tick, as the fighter would otherwise fly on and its distance of 150
        // to the ship would change.
        fighter->position->x = 400;  // held in range, facing the ship
        fighter->position->y = 150;
        // A rise in the bullet count marks a shot. The tick is taken modulo 100, so the shot at
        // update 100 is listed as 0.
        if (fighter->bulletCount > before) shots.push_back(fighter->internalTicks % 100);
    }
    EXPECT_EQ(shots, (std::vector<int>{10, 20, 0})) << "at updates 10, 20 and 100";

    fighter->position->y = 300 - 250;  // 250 away: out of range
    const int before = fighter->bulletCount;
    for (int t = 0; t < 100; ++t) {
        ticks(1);
        fighter->position->x = 400;
        fighter->position->y = 50;
    }
    EXPECT_EQ(fighter->bulletCount, before);
}

TEST_F(Craft, ACraftFacingAwayForAThousandTicksIsRemovedWithoutAnExplosion) {
    auto enemy = shipAt(1, 400, 300);
    auto fighter = attacking(enemy, 400, 100);
    fighter->rotation = -90;  // straight away from the ship
    ticks(1000);
    EXPECT_FALSE(fighter->_removed);
    // The delay reaches 1000 without removing the craft; it takes the update after that.
    EXPECT_EQ(fighter->attackTurnAroundDelay, 1000);
    ticks(1);
    EXPECT_TRUE(fighter->_removed);
}

TEST_F(Craft, CraftDieOfAnyHitAndOutliveTheirCarrierByTheirTimerOnly) {
    auto carrier = shipAt(0, 400, 500);
    auto fighter = battle::Fighter::create();
    fighter->parentShip = carrier;
    EXPECT_GE(fighter->deathTimer, 50);
    EXPECT_LE(fighter->deathTimer, 100);
    // The timer can lie anywhere from 50 to 100, so the test copies the craft's own value, before
    // the carrier is marked destroyed, and counts its ticks from that.
    const int timer = fighter->deathTimer;
    carrier->destroyed = true;
    ticks(timer - 1);
    EXPECT_FALSE(fighter->_removed);
    ticks(1);
    EXPECT_TRUE(fighter->_removed);

    auto bomber = battle::Bomber::create();
    // No damage and no source: the hit alone removes the craft, whatever its strength.
    bomber->damaged(0, nullptr);
    EXPECT_TRUE(bomber->_removed);
}

TEST_F(Craft, AWeaponDroneFiresEveryTwentyTicksWithTheFirstCannonsDamage) {
    auto own = shipAt(0, 400, 500);
    auto enemy = shipAt(1, 400, -3000);  // far: its lasers stay in flight
    auto droid = battle::WeaponDroid::create();
    droid->parentShip = own;
    droid->side = 0;
    ticks(20);
    auto lasers = live<battle::Laser>();
    ASSERT_EQ(lasers.size(), 1u);
    EXPECT_EQ(lasers[0]->damage, 0) << "no cannon in the item table: no damage, and no crash";
    EXPECT_EQ(lasers[0]->muzzleScale, 0.5);
    EXPECT_EQ(droid->curTarget, enemy);

    // Must follow the check for zero damage above, which relies on a table without a cannon.
    auto gun = item<item::WeaponCannon>();
    gun->damage = 12;
    // A plain item stands ahead of the gun, so the search has to pass over entries that are not
    // cannons.
    item::ItemDefinition::allDefinitions =
        std::make_shared<item::ItemDefinition::List>(item::ItemDefinition::List{item<item::ItemDefinition>(), gun});
    auto armed = battle::WeaponDroid::create();
    armed->parentShip = own;
    ticks(20);
    // Takes the last laser in the list, because the first drone's shots are still in flight as
    // well.
    EXPECT_EQ(live<battle::Laser>().back()->damage, 12);
    // Twenty ticks of its life have already run, so this brings the drone to exactly its
    // removeTime.
    ticks(armed->removeTime - 20);
    EXPECT_FALSE(armed->_removed);
    ticks(1);
    EXPECT_TRUE(armed->_removed);
}

TEST_F(Craft, ARepairDroneBeamsThreeEveryHundredTicksUntilItHasGivenAThousand) {
    auto own = shipAt(0, 400, 400);
    // Leaves far more room than the drone can fill, so full health never cuts the repair short.
    own->totalHealth = 100000;
    own->health = 50;
    auto droid = battle::RepairDroid::create();
    droid->parentShip = own;
    ticks(99);
    EXPECT_TRUE(live<battle::RepairBeam>().empty());
    ticks(1);
    EXPECT_EQ(live<battle::RepairBeam>().size(), 1u) << "the first beam at its 100th update";
    EXPECT_EQ(own->health, 53);
    ticks(51);
    EXPECT_TRUE(live<battle::RepairBeam>().empty()) << "a beam lives 51 updates";
    // 151 ticks have run, so this ends at tick 33300: 333 beams of 3 health each make 999, one
    // short of the thousand.
    ticks(33300 - 151);
    EXPECT_FALSE(droid->_removed);
    EXPECT_EQ(droid->repairedCount, 999);
    // The next beam, at tick 33400, brings the sum to 1002 and ends the drone.
    ticks(100);
    EXPECT_TRUE(droid->_removed) << "with its 334th beam";
}

}  // namespace
