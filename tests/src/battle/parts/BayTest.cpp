// The special-weapon bays: the charge and its carry-over between battles, the launch gate
// with its gap and salvo shares, overcharge, the enemy's automatic launches, the cursor
// probe, and what the munition and craft bays launch.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "base/WorldData.h"
#include "battle/Bomber.h"
#include "battle/Emp.h"
#include "battle/FlakBullet.h"
#include "battle/Laser.h"
#include "battle/Mine.h"
#include "battle/Missile.h"
#include "battle/RepairDroid.h"
#include "battle/parts/BomberBay.h"
#include "battle/parts/EmpBay.h"
#include "battle/parts/EmptyBay.h"
#include "battle/parts/FighterBay.h"
#include "battle/parts/FlakBay.h"
#include "battle/parts/LaserBay.h"
#include "battle/parts/MineBay.h"
#include "battle/parts/MissileBay.h"
#include "battle/parts/RepairBay.h"
#include "definitions/item/SpecialWeaponBomberBay.h"
#include "definitions/item/SpecialWeaponEMP.h"
#include "definitions/item/SpecialWeaponFighterBay.h"
#include "definitions/item/SpecialWeaponFlakBay.h"
#include "definitions/item/SpecialWeaponLaserBay.h"
#include "definitions/item/SpecialWeaponMines.h"
#include "definitions/item/SpecialWeaponMissileBay.h"
#include "definitions/item/SpecialWeaponRepair.h"
#include "src/battle/BattleField.h"

namespace {

using battle::parts::ShipPartSpecialWeapon;
namespace item = definitions::item;

// Places the player's ship at 400, 400 and hangs bays on it, or on an enemy, without going through
// the ship's own filing by slot. Time then passes either for the whole battle or by stepping one
// bay alone, and the launches are read from what is live in the battle.
class Bays : public battle_test::BattleField {
protected:
    std::shared_ptr<battle::CapitalShip> own;

    void SetUp() override {
        BattleField::SetUp();
        // The world clock is a static singleton, and the charge carried between battles is worked
        // out from it, so each test starts with a new one.
        base::WorldData::_singleton = std::make_shared<base::WorldData>();
        own = shipAt(0, 400, 400);
        battle->playerShip = own;
    }
    // A bay of the item's kind on the ship; the item recharges in `recharge` ticks.
    template <class Item>
    std::shared_ptr<ShipPartSpecialWeapon> bayOn(const std::shared_ptr<battle::CapitalShip>& ship, double recharge,
                                                 const std::shared_ptr<Item>& it = item<Item>()) {
        it->rechargeTicks = recharge;
        return fit(ship, std::static_pointer_cast<ShipPartSpecialWeapon>(it->getShipPart()));
    }
    std::shared_ptr<ShipPartSpecialWeapon> fit(const std::shared_ptr<battle::CapitalShip>& ship,
                                               std::shared_ptr<ShipPartSpecialWeapon> bay) {
        // The links, side and place that a bay needs to launch are filled in here. The bay isn't
        // entered in the ship's own list of special weapons; a test that needs it there adds it.
        bay->parentShip = ship;
        bay->parentActor = ship;
        bay->side = ship->side;
        bay->position->x = ship->position->x;
        bay->position->y = ship->position->y;
        return bay;
    }
};

TEST_F(Bays, TheChargeCarriesOverInWorldTimeAndBattleTime) {
    auto mines = item<item::SpecialWeaponMines>();
    // The charge is kept in the item as a last launch time that moves back while the bay
    // recharges: 300 battle ticks take it from 7000 to 6700. At world tick 7400 the next battle
    // therefore starts with 7400 less 6700, or 700.
    base::WorldData::_singleton->ticks = 7000;
    mines->lastFiredWorldTicks = 7000;  // launched just now
    auto first = bayOn(own, 1000, mines);
    ticks(300);
    EXPECT_EQ(mines->lastFiredWorldTicks, 6700) << "each battle tick spent recharging counts";
    // The first bay goes before the second is made from the same item, as both would otherwise
    // push the launch time back.
    first->remove();

    base::WorldData::_singleton->ticks = 7400;
    auto later = bayOn(own, 1000, mines);
    ticks(1);
    EXPECT_EQ(later->rechargeTicks, 701) << "700 carried over, and this battle's first tick";
}

TEST_F(Bays, TheGateKeepsTenTicksBetweenLaunchesAndSpendsTheWholeChargeOrAShare) {
    auto bay = bayOn<item::SpecialWeaponMines>(own, 1000);
    ticks(9);
    // The charge is filled by hand so that only the ten-tick gap can refuse the launch.
    bay->rechargeTicks = 1000;
    EXPECT_FALSE(bay->launch()) << "a new bay cannot launch in its first 9 updates";
    ticks(1);
    // One tick short of the full charge, with the gap now over: this refusal comes from the charge
    // alone.
    bay->rechargeTicks = 999;
    bay->forcingFire = true;
    EXPECT_FALSE(bay->launch());
    EXPECT_FALSE(bay->forcingFire) << "a short charge ends forced fire";
    bay->rechargeTicks = 1000;
    EXPECT_TRUE(bay->launch());
    EXPECT_EQ(bay->rechargeTicks, 0);
    EXPECT_EQ(live<battle::Mine>().size(), 1u);

    auto salvo = item<item::SpecialWeaponMines>();
    // With a salvo of three each launch spends a third of the 1000, so 1000 drops to 667. Ten
    // ticks make it 677, the next launch leaves 344, ten more make 354 and the last leaves 21.
    salvo->salvoCount = 3;
    auto three = bayOn(own, 1000, salvo);
    ticks(10);
    three->rechargeTicks = 1000;
    std::vector<int> left;
    ASSERT_TRUE(three->launch());
    left.push_back(three->rechargeTicks);
    for (int i = 0; i < 2; ++i) {
        // Ten ticks satisfy the gap between launches and also add 10 to the charge, which is why
        // each value is recorded before and after a launch.
        ticks(10);
        left.push_back(three->rechargeTicks);
        ASSERT_TRUE(three->launch());
        left.push_back(three->rechargeTicks);
    }
    EXPECT_EQ(left, (std::vector<int>{667, 677, 344, 354, 21}));
    // 21 and 312 make 333, just under a third of 1000; one more tick gives 334, enough to launch,
    // and leaves 1.
    ticks(312);
    EXPECT_FALSE(three->launch()) << "333 is short of a third";
    ticks(1);
    EXPECT_TRUE(three->launch());
    EXPECT_EQ(three->rechargeTicks, 1);
}

TEST_F(Bays, ItemsWithoutAChargeOrASalvoCountNeitherDivideByZeroNorWait) {
    // A recharge time of zero or less means no charge is needed: the share reads 1 instead of
    // being divided out, and only the ten-tick gap delays a launch.
    auto none = bayOn<item::SpecialWeaponMines>(own, 0);
    EXPECT_EQ(none->chargeShare(), 1) << "a bay that needs no charge shows a full icon";
    ticks(10);
    EXPECT_TRUE(none->launch());
    EXPECT_EQ(none->chargeShare(), 1);
    auto negative = bayOn<item::SpecialWeaponMines>(own, -50);
    ticks(10);
    EXPECT_TRUE(negative->launch());

    auto zeroSalvo = item<item::SpecialWeaponMines>();
    zeroSalvo->salvoCount = 0;
    auto bay = bayOn(own, 1000, zeroSalvo);
    ticks(10);
    bay->rechargeTicks = 1000;
    EXPECT_TRUE(bay->launch());
    EXPECT_EQ(bay->rechargeTicks, 0) << "a salvo count below 1 counts as 1";
}

TEST_F(Bays, OverchargeAddsHalfAgainToTheCharge) {
    auto bay = bayOn<item::SpecialWeaponMines>(own, 1000);
    ticks(5);
    // The overcharge is long enough to cover all 100 ticks, each of which then adds 1.5, giving
    // 150.
    own->overcharge = 1000;
    bay->rechargeTicks = 0;
    ticks(100);
    EXPECT_EQ(bay->rechargeTicks, 150);
}

TEST_F(Bays, AnEnemyShipStartsOneBayAtMostEvery200OfItsTicksUnlessAngry) {
    auto enemy = shipAt(1, 400, 100);
    std::vector<std::shared_ptr<ShipPartSpecialWeapon>> bays;
    // Empty bays suit this test because only the start of the charge-up matters, not what would be
    // launched.
    for (int i = 0; i < 3; ++i) bays.push_back(fit(enemy, battle::parts::EmptyBay::create()));
    std::vector<int> starts;
    // The charge-up value passes 2 once for each start, so looking for exactly 2 after every tick
    // records a start one time.
    for (int t = 0; t < 2000; ++t) {
        ticks(1);
        for (const auto& bay : bays)
            if (bay->charging == 2) starts.push_back(enemy->internalTicks);
    }
    // At least three starts are required so that the gaps compared below exist and the first entry
    // can be read.
    ASSERT_GE(starts.size(), 3u);
    EXPECT_GT(starts.front(), 200) << "no bay starts in the first 2 seconds";
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], 201);

    enemy->angry = true;
    // All three bays are put back to idle; with the ship angry, one tick must take each from 0 to
    // 2 without the pause between them.
    for (const auto& bay : bays) bay->charging = 0;
    ticks(1);
    for (const auto& bay : bays) EXPECT_EQ(bay->charging, 2) << "an angry ship starts every idle bay at once";
    // Even a hit of zero damage counts as an interruption.
    bays[0]->damaged(0, nullptr);
    EXPECT_EQ(bays[0]->charging, 0) << "a hit interrupts the charge-up";
}

TEST_F(Bays, TheCursorProbeReachesNineUnitsLeftButOnlySixRight) {
    auto bay = bayOn<item::SpecialWeaponMines>(own, 1000);
    mouse().x = 100;
    mouse().y = 100;
    // One opaque pixel stands either 9 left or 8 right of the cursor at 100. The 40 wide picture
    // is centred there and starts at 80, so 91 is its column 11 and 108 its column 28; row 20 is
    // the cursor's height.
    for (const int opaqueX : {91, 108}) {
        const std::vector<std::pair<int, int>> pixel{{opaqueX - 80, 20}};
        auto thing = objects::Actor::create();
        thing->side = 1;
        thing->position->x = thing->position->y = 100;
        thing->setImage(picture(40, 40, &pixel));
        EXPECT_EQ(bay->getTargetFromCursor() == thing, opaqueX == 91) << opaqueX;
        // The first actor is removed and a tick passes, so the second probe can't find it.
        thing->remove();
        ticks(1);
    }
}

// The player clicks with a bay selected while an enemy beam aimed at the player's own ship is
// under the cursor; the beam lands, and the battle is left before it ends. The pick must not
// hold the ship, its bay and the beam together once the scene is released.
TEST_F(Bays, APickedShotKeepsNothingAliveAfterTheBattleIsLeft) {
    auto bay = bayOn<item::SpecialWeaponLaserBay>(own, 1000);
    // This closes the ring under test: the ship holds the bay, the bay its picked beam and the
    // beam its target, the ship.
    own->specialWeapons.push_back(bay);
    auto beam = battle::Laser::create();
    beam->side = 1;
    beam->target = own;
    beam->position->x = beam->position->y = 100;
    beam->setImage(picture(40, 40));
    mouse().x = 100;
    mouse().y = 100;
    bay->click();
    EXPECT_EQ(bay->getTarget(), beam) << "the click picks the beam under the cursor";
    // The beam leaves the battle while it is still the bay's pick, which is the moment the pick
    // could keep it alive.
    beam->remove();
    ticks(1);

    // Weak pointers are taken first, then each strong handle held by the test and its fixture is
    // let go. One left out would keep its object alive and fail the checks for a reason that has
    // nothing to do with the battle.
    const std::weak_ptr<battle::CapitalShip> ship = own;
    const std::weak_ptr<ShipPartSpecialWeapon> part = bay;
    const std::weak_ptr<battle::Laser> shot = beam;
    bay = nullptr;
    beam = nullptr;
    battle = nullptr;
    own = nullptr;
    still.clear();
    qor::Machine::reset();  // releases the current scene, as the machine releases one it has left
    EXPECT_TRUE(ship.expired()) << "the player's ship outlives its battle";
    EXPECT_TRUE(part.expired());
    EXPECT_TRUE(shot.expired());
}

TEST_F(Bays, LaserAndFlakBaysFireATickAfterTheLaunchAndRestTenTicks) {
    auto enemy = shipAt(1, 400, 100);
    auto laser = bayOn<item::SpecialWeaponLaserBay>(enemy, 10);
    auto flakItem = item<item::SpecialWeaponFlakBay>();
    flakItem->launchCount = 2.5;
    auto flak = bayOn(enemy, 10, flakItem);
    // Twenty ticks cover both the recharge of 10 and the gap a new bay has to wait.
    ticks(20);
    ASSERT_TRUE(laser->launch());
    ASSERT_TRUE(flak->launch());
    EXPECT_TRUE(live<battle::Laser>().empty());
    ticks(1);
    const auto beams = live<battle::Laser>();
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_TRUE(beams[0]->big);
    const auto bursts = live<battle::FlakBullet>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->extras, 1) << "a launch count of 2.5 gives one more burst";
    // The extra burst is aimed from the point where the first one ends.
    EXPECT_EQ(bursts[0]->extraX, bursts[0]->endX);
    // Together with the tick that fired, this makes nine since the launch, one short of the rest
    // of ten.
    ticks(8);
    EXPECT_FALSE(laser->canLaunch());
    ticks(1);
    EXPECT_TRUE(laser->canLaunch()) << "idle again 10 ticks after the launch";
}

TEST_F(Bays, MissileBaysTurnEachMissileOfACycleOfSix) {
    shipAt(1, 400, 100);
    auto it = item<item::SpecialWeaponMissileBay>();
    // Without homing a missile keeps the angle its bay gave it, which is what the test reads.
    it->homing = 0;
    auto bay = bayOn(own, 0, it);
    std::vector<double> angles;
    ticks(10);
    // The bay alone is stepped, so each missile still has the angle it left with.
    for (int i = 0; i < 7; ++i) {
        // Each round is ten updates of the bay: four with nothing new, the fifth that releases the
        // missile, and five more that complete the gap before the next launch.
        ASSERT_TRUE(bay->launch());
        for (int t = 0; t < 4; ++t) bay->update();
        EXPECT_EQ(live<battle::Missile>().size(), static_cast<std::size_t>(i)) << "the missile leaves on the 5th tick";
        bay->update();
        const auto missiles = live<battle::Missile>();
        ASSERT_EQ(missiles.size(), static_cast<std::size_t>(i + 1));
        angles.push_back(missiles.back()->rotation);
        EXPECT_FALSE(missiles.back()->homing);
        for (int t = 0; t < 5; ++t) bay->update();
    }
    // The angle is -135 plus 12.5 times a step that advances before each missile. Steps 1 to 5
    // give -122.5 to -72.5, then the step wraps to 0 for -135 and the seventh missile repeats the
    // first.
    EXPECT_EQ(angles, (std::vector<double>{-122.5, -110, -97.5, -85, -72.5, -135, -122.5}));
}

TEST_F(Bays, MineEmpAndRepairBaysLaunchAtOnce) {
    auto mineItem = item<item::SpecialWeaponMines>();
    mineItem->weaponSprite = "bomba.png";
    mineItem->damage = 700;
    auto mines = bayOn(own, 0, mineItem);
    auto emp = bayOn<item::SpecialWeaponEMP>(own, 0);
    auto repair = bayOn<item::SpecialWeaponRepair>(own, 0);
    ticks(10);
    ASSERT_TRUE(mines->launch());
    ASSERT_EQ(live<battle::Mine>().size(), 1u);
    EXPECT_EQ(live<battle::Mine>()[0]->damage, 700);
    // The lit picture's name puts the suffix before the extension; a name without an extension
    // comes back unchanged.
    EXPECT_EQ(battle::parts::MineBay::litName("bomba.png"), "bomba-light.png");
    EXPECT_EQ(battle::parts::MineBay::litName("plain"), "plain");

    ASSERT_TRUE(emp->launch());
    const auto waves = live<battle::Emp>();
    // One launch sends out two waves: a mirrored one that takes effect and a faster inert one that
    // is only for show.
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[0]->scaleX, -1);
    EXPECT_EQ(waves[0]->speed, 3);
    EXPECT_FALSE(waves[0]->inert);
    EXPECT_EQ(waves[1]->speed, 4);
    EXPECT_TRUE(waves[1]->inert);
    EXPECT_FALSE(emp->aiShouldLaunch()) << "enemies never launch an EMP bay";

    ASSERT_TRUE(repair->launch());
    const auto droids = live<battle::RepairDroid>();
    ASSERT_EQ(droids.size(), 3u);
    // The droids start scattered around the ship, within 150 to the side and 50 up or down.
    for (const auto& d : droids) {
        EXPECT_LE(std::abs(d->position->x - 400), 150);
        EXPECT_LE(std::abs(d->position->y - 400), 50);
    }
}

TEST_F(Bays, AWaveOfCraftGrowsWithTheLaunchCount) {
    struct Case { double launchCount; std::size_t craft; int idleAt; };
    // The craft counts match 4 plus 0.8 for each launch count, rounded to the nearest: 3 gives 6.4
    // and six craft, 7 gives 9.6 and ten. The bay is idle again after 160 ticks up to fifteen
    // craft, and the sixteenth takes it to 165.
    const std::vector<Case> cases = {{0, 4, 160}, {1, 5, 160}, {2, 6, 160},  {3, 6, 160},  {4, 7, 160},
                                     {5, 8, 160}, {7, 10, 160}, {10, 12, 160}, {14, 15, 160}, {15, 16, 165}};
    for (const Case& c : cases) {
        auto it = item<item::SpecialWeaponFighterBay>();
        it->launchCount = c.launchCount;
        auto bay = std::static_pointer_cast<battle::parts::FighterBay>(bayOn(own, 0, it));
        ticks(10);
        ASSERT_TRUE(bay->launch());
        // Zero means the bay hasn't been seen idle yet. The loop stops at the first idle tick, and
        // a bay that stayed busy for all 200 would fail the comparison with 0.
        int idle = 0;
        for (int t = 1; t <= 200 && !idle; ++t) {
            ticks(1);
            if (bay->state == bay->stateIdle) idle = t;
        }
        EXPECT_EQ(live<battle::Fighter>().size(), c.craft) << c.launchCount;
        EXPECT_EQ(idle, c.idleAt) << c.launchCount;
        // The craft and the bay are cleared away and a tick passes, so the next case counts only
        // its own wave.
        for (const auto& f : live<battle::Fighter>()) f->remove();
        bay->remove();
        ticks(1);
    }
    auto bombers = bayOn<item::SpecialWeaponBomberBay>(own, 0);
    ticks(10);
    ASSERT_TRUE(bombers->launch());
    // Bombers leave over several ticks, like fighters, so the wave is counted after 20.
    ticks(20);
    EXPECT_EQ(live<battle::Bomber>().size(), 2u);
}

}  // namespace
