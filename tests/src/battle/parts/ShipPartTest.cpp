// The part base and the main weapons: the automatic target by entity number and the flare
// rule, the munition factory's scatter and aim, and when each gun fires.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/Flare.h"
#include "battle/Laser.h"
#include "battle/Missile.h"
#include "battle/Torpedo.h"
#include "battle/parts/Cannon.h"
#include "battle/parts/LaserBay.h"
#include "battle/parts/MissileLauncher.h"
#include "battle/parts/TorpedoLauncher.h"
#include "definitions/item/SpecialWeaponLaserBay.h"
#include "definitions/item/WeaponCannon.h"
#include "definitions/item/WeaponMissiles.h"
#include "definitions/item/WeaponTorpedo.h"
#include "src/battle/BattleField.h"

namespace {

using battle::parts::ShipPart;
namespace item = definitions::item;

// The fixture builds single weapon parts and scripts the random draws, so each aim, scatter and
// launch has one exact result. A script must list its draws in the order the code takes them,
// which makes that order part of what these tests fix.
class PartAim : public battle_test::BattleField {
protected:
    // A part of that class on the ship, built from the item.
    template <class P>
    std::shared_ptr<P> partOn(const std::shared_ptr<battle::CapitalShip>& ship,
                              const std::shared_ptr<item::ItemDefinition>& from) {
        // Unchecked, so P has to be the class that this item's getShipPart() builds.
        auto part = std::static_pointer_cast<P>(from->getShipPart());
        part->parentShip = ship;
        part->parentActor = ship;
        part->side = ship->side;
        part->depth = ship->depth;
        // Side, depth and place are taken from the ship at this moment, so the ship must stand
        // where it is wanted before the part is built.
        part->position->x = ship->position->x;
        part->position->y = ship->position->y;
        return part;
    }
};

TEST_F(PartAim, EachPartKeepsToTheEnemyShipItsNumberPicksAndMissilesGoForTheLastFlare) {
    auto own = shipAt(0, 400, 400);
    auto a = shipAt(1, 200, 100);
    auto b = shipAt(1, 600, 100);
    std::shared_ptr<ShipPart> even, odd;
    // Parts are created until both parities have turned up, so the test does not depend on which
    // entity number comes next.
    while (!even || !odd) {
        auto p = ShipPart::create();
        p->side = 0;
        (p->id % 2 == 0 ? even : odd) = p;
    }
    // The results fit the entity number modulo the count of enemy ships: with two, even picks
    // index 0 and odd index 1; with one left, both pick index 0.
    EXPECT_EQ(even->getAutoTarget(), a);
    EXPECT_EQ(odd->getAutoTarget(), b);
    a->remove();
    EXPECT_EQ(even->getAutoTarget(), b);
    EXPECT_EQ(odd->getAutoTarget(), b);

    auto launcher = partOn<battle::parts::MissileLauncher>(own, item<item::WeaponMissiles>());
    auto cannon = partOn<battle::parts::Cannon>(own, item<item::WeaponCannon>());
    auto first = battle::Flare::create();
    auto last = battle::Flare::create();
    first->side = last->side = 1;
    auto ownFlare = battle::Flare::create();  // the own side's flare draws nothing
    EXPECT_EQ(launcher->getAutoTarget(), last);
    EXPECT_EQ(cannon->getAutoTarget(), b);

    b->remove();
    first->remove();
    last->remove();
    // The own side's flare is still there, so finding no target proves that it is ignored.
    EXPECT_FALSE(launcher->getAutoTarget());
    EXPECT_FALSE(cannon->getAutoTarget());
}

TEST_F(PartAim, MunitionsStartNearThePartAndScatterByTheRecoilOrLandOnTheTarget) {
    auto own = shipAt(0, 400, 400);
    // Without this the bay would not count as the player's, and the mouse point set below would
    // not be its aim.
    battle->playerShip = own;
    auto enemy = shipAt(1, 500, 100, 100, 60);
    auto bay = item<item::SpecialWeaponLaserBay>();
    // The fraction is cut off, not rounded: the shot carries 42.
    bay->damage = 42.9;
    auto part = partOn<battle::parts::LaserBay>(own, bay);
    part->mouseX = 300;
    part->mouseY = 200;

    // Two draws make the shot; then the far corners of the scatter.
    core::PlainRandom::script({0.5, 0.5, 1.0, 0.0, 1.0, 0.0});
    // After the two making draws come the end point's x and y, then the start's x and y. With a
    // recoil of 1 the end is 300 + 0.5 * 1 * 10 = 305 and 200 - 5 = 195; the start moves from 400,
    // 400 by 12 to the right and 8 up.
    auto shot = part->fireMunition<battle::Laser>();
    EXPECT_EQ(shot->damage, 42);
    EXPECT_DOUBLE_EQ(shot->endX, 305) << "a fresh part: half the munition's scatter of 10";
    EXPECT_DOUBLE_EQ(shot->endY, 195);
    EXPECT_DOUBLE_EQ(shot->position->x, 412);
    EXPECT_DOUBLE_EQ(shot->position->y, 392);
    EXPECT_EQ(shot->initialX, shot->position->x);
    EXPECT_EQ(shot->side, 0);
    EXPECT_FALSE(shot->target) << "the player's bay aims at the point clicked, not at a ship";
    ASSERT_TRUE(shot->anim);

    // These shots only build up the recoil that widens the fifth one's scatter.
    for (int i = 0; i < 3; ++i) part->fireMunition<battle::Laser>();
    core::PlainRandom::script({0.5, 0.5, 1.0, 1.0, 0.5, 0.5});
    auto fifth = part->fireMunition<battle::Laser>();
    EXPECT_NEAR(fifth->endX, 300 + 0.5 * part->recoil * 10, 1e-9);
    // At this recoil the far edge of the scatter lies more than 0.5 * 4.9 * 10 = 24.5 from the
    // point aimed at, against 5 for the first shot.
    EXPECT_GT(part->recoil, 4.9);

    // An enemy bay aims at a point within the middle 60 % of its target.
    auto enemyBay = partOn<battle::parts::LaserBay>(enemy, item<item::SpecialWeaponLaserBay>());
    // The six draws of 0.5 cancel the scatter and the last two place the aim. For the target 100
    // wide and 60 high at 400, 400, r = 0 gives 370, 382 and r = 1 gives 430, 418.
    for (double r : {0.0, 1.0}) {
        core::PlainRandom::script({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, r, r});
        auto aimed = enemyBay->fireMunition<battle::Laser>();
        EXPECT_EQ(aimed->target, own);
        EXPECT_DOUBLE_EQ(aimed->endX, 400 + (r - 0.5) * 60);
        EXPECT_DOUBLE_EQ(aimed->endY, 400 + (r - 0.5) * 36);
    }
}

TEST_F(PartAim, AGunFiresItsRateOfFireShotsASecondOnlyWhileItMay) {
    auto own = shipAt(0, 400, 400);
    shipAt(1, 400, -5000);  // far enough for every shot to stay in flight
    ticks(5);               // past the scene's first ticks, in which nothing fires
    // Long enough that the draws do not run out in any of the four cases.
    core::PlainRandom::script(std::vector<double>(100000, 0.0));
    struct Case { double rate; bool stunned; int expected; };
    // Rates of 100 and 250 both give 50 shots in 50 ticks: a gun fires at most once a tick,
    // however high its rate.
    for (const Case c : {Case{0, false, 0}, Case{100, false, 50}, Case{250, false, 50}, Case{100, true, 0}}) {
        auto gun = item<item::WeaponCannon>();
        gun->rateOfFire = c.rate;
        auto part = partOn<battle::parts::Cannon>(own, gun);
        // The ship is shared by the cases, so the value is written each time; 1000 outlasts the 50
        // ticks.
        own->stunned = c.stunned ? 1000 : 0;
        // Shots of earlier cases are still in flight, so only the increase is compared.
        const auto before = live<battle::Laser>().size();
        ticks(50);
        EXPECT_EQ(live<battle::Laser>().size() - before, static_cast<std::size_t>(c.expected)) << c.rate;
        // A gun left in place would go on firing during the next case.
        part->remove();
    }
}

TEST_F(PartAim, AMissileLauncherReachesThreeHundredToEitherSide) {
    auto own = shipAt(0, 400, 400);
    auto launcher = partOn<battle::parts::MissileLauncher>(own, item<item::WeaponMissiles>());
    ticks(5);
    // Both edges count as within reach, and 301 is the first whole step beyond.
    for (const double dx : {300.0, -300.0, 301.0}) {
        auto enemy = shipAt(1, launcher->position->x + dx, 100);
        const auto before = live<battle::Missile>().size();
        core::PlainRandom::script(std::vector<double>(20, 0.0));  // every chance taken
        ticks(1);
        EXPECT_EQ(live<battle::Missile>().size() - before, dx <= 300 ? 1u : 0u) << dx;
        // Leaves the next round's enemy as the only ship to aim at.
        enemy->remove();
        ticks(1);
    }
}

TEST_F(PartAim, ATorpedoGoesForTheLastEnemyShipUnlessItLiesTooFarToTheRight) {
    auto own = shipAt(0, 0, 400);
    auto gun = item<item::WeaponTorpedo>();
    gun->damage = 300;
    auto launcher = partOn<battle::parts::TorpedoLauncher>(own, gun);
    shipAt(1, 100, 100);
    auto last = shipAt(1, 3000, 100);
    launcher->position->x = 0;
    // dx = 3000 / 5 + (r * 40 - 20): above 600 for r above 0.5.
    core::PlainRandom::script({0.9});
    // Called directly, so the launcher's rate of fire plays no part; 600 + (0.9 * 40 - 20) = 616
    // is beyond 600 and no torpedo is made.
    launcher->_launch();
    EXPECT_TRUE(live<battle::Torpedo>().empty());
    // dx, two draws that make the torpedo, its rise and whether it can hit.
    core::PlainRandom::script({0.5, 0.5, 0.5, 0.5, 0.9});
    // The first draw gives 600 + 0, exactly the limit, which still launches.
    launcher->_launch();
    const auto torpedoes = live<battle::Torpedo>();
    ASSERT_EQ(torpedoes.size(), 1u);
    EXPECT_EQ(torpedoes[0]->target, last);
    EXPECT_DOUBLE_EQ(torpedoes[0]->endX, 600);
    EXPECT_DOUBLE_EQ(torpedoes[0]->endY, 400 - 90) << "the player's torpedo rises";
    // The last draw decides this: 0.9 makes a torpedo that hits, 0.1 further down one that does
    // not.
    EXPECT_TRUE(torpedoes[0]->hits);
    EXPECT_EQ(torpedoes[0]->damage, 300);
    // -90000 / 5 = -18000, far beyond 600 in size but not above it.
    shipAt(1, -90000, 100);  // now the last, far to the left: there is no limit that way
    core::PlainRandom::script({0.5, 0.5, 0.5, 0.5, 0.1});
    launcher->_launch();
    EXPECT_EQ(live<battle::Torpedo>().size(), 2u);
    EXPECT_FALSE(live<battle::Torpedo>()[1]->hits);
}

}  // namespace
