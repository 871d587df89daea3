// The bridge devices that act themselves: bombs, flares, drones, the distress call, the
// drain, the stun, fear and flight stop, the tractor sweep, shield and overclock, flight,
// cargo drops, the warp on the galaxy map and the pods sent down to dead planets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "battle/Flare.h"
#include "battle/LootCrate.h"
#include "battle/Mine.h"
#include "battle/RepairDroid.h"
#include "battle/WeaponDroid.h"
#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/item/BridgeItemCargoFlee.h"
#include "definitions/item/BridgeItemDistress.h"
#include "definitions/item/BridgeItemDrainShields.h"
#include "definitions/item/BridgeItemEmergencyRepair.h"
#include "definitions/item/BridgeItemFear.h"
#include "definitions/item/BridgeItemFlares.h"
#include "definitions/item/BridgeItemFlee.h"
#include "definitions/item/BridgeItemFleeStop.h"
#include "definitions/item/BridgeItemLaserDrone.h"
#include "definitions/item/BridgeItemMediumBomb.h"
#include "definitions/item/BridgeItemMining.h"
#include "definitions/item/BridgeItemOvercharge.h"
#include "definitions/item/BridgeItemSearchPlanet.h"
#include "definitions/item/BridgeItemShield.h"
#include "definitions/item/BridgeItemStun.h"
#include "definitions/item/BridgeItemTractorBeam.h"
#include "definitions/item/BridgeItemWarp.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "gui/DropCargoNotify.h"
#include "objects/PlanetPod.h"
#include "objects/TextNotifier.h"
#include "qor/Machine.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/Resources.h"
#include "scenes/BattleScene.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"
#include "src/definitions/ItemWorld.h"

using definitions::item::BridgeItem;

namespace {

namespace item = definitions::item;

// Starts bridge devices in battle, galaxy and docked scenes and reads what they did from the
// scene's entities and the ship's fields. Objects made with create turn up in the scene that
// qor::Machine::currentlyUpdatingScene points to, so that pointer is set before ships or devices
// are made and cleared at the end. The battle tests share a fixture that makes the player's ship
// and starts devices with a chosen strength. The warp and pod tests build their own scenes, and
// random draws are scripted where a chance decides the result.
template <class T> std::vector<std::shared_ptr<T>> all(qor::game::Scene& scene) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& e : *scene.entities->every<T>()) out.push_back(std::static_pointer_cast<T>(e));
    return out;
}

// The texts keep the order of the scene's entity list, so back() gives the newest notice, on which
// the flight stop test relies.
std::vector<std::string> notices(qor::game::Scene& scene) {
    std::vector<std::string> texts;
    for (const auto& n : all<objects::TextNotifier>(scene)) texts.push_back(n->text);
    return texts;
}

// A battle with the player's ship at (200, 390) and the enemy's ships.
class ActiveDevices : public ::testing::Test {
protected:
    items_test::ItemWorld world;
    std::shared_ptr<scenes::BattleScene> battle;
    std::shared_ptr<battle::CapitalShip> ship;

    void SetUp() override {
        // The world comes first because the scene, the ships and the devices draw on its records.
        // The two pictures are the ones the bomb test looks up by id.
        world.build(items_test::standardItems(), items_test::shipRecord("Scout", {{"spawnLevel", "0"}}),
                    {"bomba.png", "bomba-light.png"});
        battle = scenes::BattleScene::create();
        // Must precede the creation of the ship, which is how the ship gets into this battle's
        // entity list; the distress test counts it there.
        qor::Machine::currentlyUpdatingScene = battle;
        ship = battle::CapitalShip::create(0);
        ship->position->x = 200;
        ship->position->y = 390;
    }
    // The pointer is static and would otherwise carry this battle into the next test.
    void TearDown() override { qor::Machine::currentlyUpdatingScene = nullptr; }

    // Side 1 makes it an opponent of the fixture's ship, which is on side 0. It is not made the
    // ship's enemy here: tests of devices that act on ship->enemy assign that themselves.
    std::shared_ptr<battle::CapitalShip> enemy(double x = 600, double y = 300) {
        auto e = battle::CapitalShip::create(1);
        e->position->x = x;
        e->position->y = y;
        return e;
    }
    // The strength has to be in place before startUse, which reads it. The device is handed back
    // so that a test can check its quantity and timing or start it again.
    template <class T> std::shared_ptr<T> use(double attribute = 0) {
        auto d = T::create();
        d->attribute = attribute;
        d->startUse(ship);
        return d;
    }
};

}  // namespace

TEST_F(ActiveDevices, ABombFliesUpAndAheadFromTheShip) {
    use<item::BridgeItemMediumBomb>();
    const auto mines = all<battle::Mine>(*battle);
    ASSERT_EQ(mines.size(), 1u);
    const auto& bomb = *mines[0];
    EXPECT_EQ(bomb.position->x, 200);
    EXPECT_EQ(bomb.position->y, 390);
    EXPECT_EQ(bomb.initialX, 200);
    EXPECT_EQ(bomb.initialY, 390);
    // The bomb heads for a point 50 ahead of the ship and 200 above it: 200 + 50 is 250 and 390 -
    // 200 is 190, as y grows downwards.
    EXPECT_EQ(bomb.endX, 250);
    EXPECT_EQ(bomb.endY, 190);
    EXPECT_EQ(bomb.damage, 5000);
    EXPECT_EQ(bomb.nearbyDistance, 400);
    EXPECT_TRUE(bomb.actLikeBomb);
    ASSERT_TRUE(bomb.anim);
    ASSERT_EQ(bomb.anim->size(), 1u);
    EXPECT_EQ((*bomb.anim)[0]->id, "bomba.png");
    EXPECT_EQ(bomb.litFrame->id, "bomba-light.png");
    // The positions are compared as pointers. Equal coordinates are expected at launch, but a
    // shared position object would move the bomb with every move of the ship.
    EXPECT_NE(bomb.position, ship->position) << "it does not ride along with the ship";
}

TEST_F(ActiveDevices, FlaresAndDronesLeaveTheShipInThrees) {
    ship->position->x = 300;
    ship->position->y = 300;
    use<item::BridgeItemFlares>();
    const auto flares = all<battle::Flare>(*battle);
    ASSERT_EQ(flares.size(), 3u);
    // The delays come to 0, 20 and 40, so the flares leave one after another. Their speeds are
    // drawn at random, hence ranges and not exact values.
    for (int i = 0; i < 3; ++i) {
        const auto& f = *flares[static_cast<std::size_t>(i)];
        EXPECT_EQ(f.delay, 20 * i);
        EXPECT_EQ(f.side, 0);
        EXPECT_EQ(f.position->x, 300);
        EXPECT_GE(f.dx, -2);
        EXPECT_LE(f.dx, -1);
        EXPECT_GE(f.dy, -0.5);
        EXPECT_LE(f.dy, 0.5);
    }

    // On side 1 a drone that takes its side from the ship can be told from one that merely keeps a
    // default of 0.
    ship->side = 1;
    use<item::BridgeItemLaserDrone>();
    const auto fighters = all<battle::WeaponDroid>(*battle);
    ASSERT_EQ(fighters.size(), 3u);
    for (const auto& d : fighters) {
        EXPECT_EQ(d->parentShip.lock(), ship);
        EXPECT_EQ(d->side, 1);
        EXPECT_EQ(d->position->x, 300);
    }

    use<item::BridgeItemEmergencyRepair>();
    const auto menders = all<battle::RepairDroid>(*battle);
    ASSERT_EQ(menders.size(), 3u);
    for (const auto& d : menders) {
        EXPECT_EQ(d->parentShip.lock(), ship);
        // The menders start up to 150 to either side of the ship at (300, 300) and up to 50 above
        // or below it.
        EXPECT_GE(d->position->x, 150);
        EXPECT_LE(d->position->x, 450);
        EXPECT_GE(d->position->y, 250);
        EXPECT_LE(d->position->y, 350);
    }
    EXPECT_NE(menders[0]->position->x, menders[1]->position->x) << "scattered about the ship";
}

TEST_F(ActiveDevices, TheDrainMovesAShareOfTheEnemysFullHealthEachTick) {
    auto drain = item::BridgeItemDrainShields::create();
    drain->attribute = 10;
    drain->update(ship);  // no enemy: nothing
    auto e = enemy();
    e->totalHealth = 50000;
    e->health = 20000;
    ship->enemy = e;
    ship->totalHealth = 1000;
    ship->health = 500;
    // At strength 10 a tick is worth 5, a ten-thousandth of the enemy's full 50000. The 20000 it
    // has left plays no part, so the enemy drops to 19995 and the ship rises from 500 to 505.
    drain->update(ship);
    EXPECT_EQ(e->health, 19995);
    EXPECT_EQ(ship->health, 505);
    // With 3 left, a share of 5 would take the enemy to -2; its health stops at 0.
    e->health = 3;
    drain->update(ship);
    EXPECT_EQ(e->health, 0);
    EXPECT_EQ(ship->health, 510) << "the whole share, whatever the enemy had left";
    // 998 + 5 would be 1003, so the gain is cut off at the ship's totalHealth of 1000.
    ship->health = 998;
    drain->update(ship);
    EXPECT_EQ(ship->health, 1000);
}

TEST_F(ActiveDevices, TheStunHoldsEveryShipOfTheOtherSide) {
    // None of the three is set as ship->enemy, so the stun has to find its victims by their side.
    const auto enemies = std::vector{enemy(600, 300), enemy(650, 200), enemy(700, 400)};
    auto wingman = battle::CapitalShip::create(0);
    use<item::BridgeItemStun>();
    for (const auto& e : enemies) EXPECT_EQ(e->stunned, 500);
    EXPECT_EQ(ship->stunned, 0);
    EXPECT_EQ(wingman->stunned, 0);
    // One notice per stunned ship, shown for the same 500 ticks as the stun itself and placed at
    // that ship, in the order the ships were made.
    const auto shown = all<objects::TextNotifier>(*battle);
    ASSERT_EQ(shown.size(), 3u);
    for (const auto& n : shown) {
        EXPECT_EQ(n->text, "STUNNED!");
        EXPECT_EQ(n->life, 500);
    }
    EXPECT_EQ(shown[1]->position->x, 650);
}

TEST_F(ActiveDevices, FearAndFlightStopTestTheirChanceOnce) {
    auto a = enemy();
    auto b = enemy();
    // Strengths of 0 and 100 settle the chance whatever is drawn, so these two uses need no
    // scripted draw.
    use<item::BridgeItemFear>(0);
    EXPECT_FALSE(a->fleeing);
    EXPECT_EQ(notices(*battle), (std::vector<std::string>{"FEAR FAILED!", "FEAR FAILED!"}));
    use<item::BridgeItemFear>(100);
    EXPECT_TRUE(a->fleeing && b->fleeing);
    auto stop = item::BridgeItemFleeStop::create();
    stop->attribute = 40;
    // The strength is a percentage: 0.3 lies below 40 / 100, so the stop succeeds, and it ends the
    // flight of both ships.
    core::PlainRandom::script({0.3});
    stop->startUse(ship);
    EXPECT_FALSE(a->fleeing || b->fleeing);
    EXPECT_EQ(notices(*battle).back(), "STOP FLEE SUCCESSFUL!");
}

TEST_F(ActiveDevices, FlightIsRefusedWhileTheEnemyFleesOrTheBattleIsDecided) {
    // Gives the clock a recognisable value, which the refused use must still copy into
    // lastFiredWorldTicks.
    base::WorldData::_singleton->ticks = 700;
    auto e = enemy();
    e->fleeing = true;
    auto flee = use<item::BridgeItemFlee>();
    EXPECT_FALSE(ship->fleeing);
    EXPECT_EQ(flee->lastFiredWorldTicks, 700) << "the recharge restarts all the same";
    // This device keeps its quantity on a use, so the count stays 1 whether or not the flight is
    // granted.
    EXPECT_EQ(flee->quantity, 1);
    // One obstacle is lifted before the other is set, so each refusal has a single cause, and the
    // last start shows that nothing else stood in the way.
    e->fleeing = false;
    battle->stopAllDamage = true;
    flee->startUse(ship);
    EXPECT_FALSE(ship->fleeing);
    battle->stopAllDamage = false;
    flee->startUse(ship);
    EXPECT_TRUE(ship->fleeing);
    // This update brings forceUseSelection in line with the ship's fleeing state.
    flee->updateAlways(ship);
    EXPECT_TRUE(flee->forceUseSelection) << "its button is lit while the ship flees";
}

TEST_F(ActiveDevices, DroppingCargoFleesAtOnceWithAnEmptyHoldElseAsksFirst) {
    // The player owns no commodities yet, so there is nothing to give up and no question to ask.
    use<item::BridgeItemCargoFlee>();
    EXPECT_TRUE(ship->fleeing);
    EXPECT_TRUE(all<gui::DropCargoNotify>(*battle).empty());

    // The first use left the ship fleeing; without this reset the next check could not tell
    // whether the second use started the flight.
    ship->fleeing = false;
    // One entry with its default fields is enough for the hold to count as loaded.
    base::WorldData::_singleton->player->commodities = {std::make_shared<definitions::commodity::CommodityDefinition>()};
    auto drop = use<item::BridgeItemCargoFlee>();
    EXPECT_FALSE(ship->fleeing) << "not before the player chooses to drop the cargo";
    EXPECT_EQ(all<gui::DropCargoNotify>(*battle).size(), 1u);
    EXPECT_EQ(drop->quantity, 0) << "a unit is spent per use";
}

TEST_F(ActiveDevices, SweepShieldOverclockAndTheDistressCall) {
    // Only the crate on side 1 is marked as foreign. The sweep works by making the ship the target
    // of such a crate.
    auto theirs = battle::LootCrate::create();
    theirs->side = 1;
    auto ours = battle::LootCrate::create();
    use<item::BridgeItemTractorBeam>();
    EXPECT_EQ(theirs->target.lock(), ship);
    EXPECT_FALSE(ours->target.lock()) << "crates of the ship's own side stay";

    use<item::BridgeItemShield>();
    EXPECT_TRUE(ship->hasHadShield);
    use<item::BridgeItemOvercharge>();
    EXPECT_EQ(ship->overcharge, 500);

    auto e = enemy();
    ship->enemy = e;
    // The depth and the enemy are set before the call because the ally takes both over from the
    // calling ship.
    ship->depth = 0.8;
    use<item::BridgeItemDistress>(0.7);  // an ally of level 0: the first hull
    const auto ships = all<battle::CapitalShip>(*battle);
    // The caller, its enemy and the new ally, which is last in the list because it was made last.
    ASSERT_EQ(ships.size(), 3u);
    const auto& ally = *ships.back();
    EXPECT_EQ(ally.side, 0);
    // The ally enters at a fixed x of -500, well to the left of the caller at 200, but at the
    // caller's own height.
    EXPECT_EQ(ally.position->x, -500);
    EXPECT_EQ(ally.position->y, 390);
    EXPECT_EQ(ally.depth, 0.8);
    EXPECT_EQ(ally.enemy.lock(), e);
    ASSERT_TRUE(ally.definition);
    EXPECT_EQ(ally.definition->templateNumber, 0);

    item::BridgeItemDistress::create()->startUse(nullptr);  // as an ability icon with no ship calls it
    EXPECT_EQ(all<battle::CapitalShip>(*battle).size(), 3u) << "nobody answers a call from no ship";
}

TEST(WarpDevice, TheShipStandsAtTheEndOfItsRouteAtOnce) {
    items_test::ItemWorld world;
    world.build("");
    auto map = scenes::GalaxyScene::create();
    qor::Machine::currentlyUpdatingScene = map;
    map->playerIcon = galaxy::PlayerShipIcon::create();
    auto& icon = *map->playerIcon;
    std::vector<galaxy::PlayerShipIcon::Planet> route;
    // The stops lie at (100, 10), (200, 20) and (300, 30), so the end of the route cannot be
    // mistaken for its first stop.
    for (int i = 1; i <= 3; ++i) {
        route.push_back(galaxy::PlanetIcon::create());
        route.back()->position->x = 100.0 * i;
        route.back()->position->y = 10.0 * i;
    }
    // The target is the first stop while the queue holds all three, so landing on route[2] shows
    // that the warp goes by the end of the queue. The queue is a copy, which leaves the local
    // route intact for the checks after the icon drops its own.
    icon.target = route[0];
    icon.flyQueue = std::make_shared<std::vector<galaxy::PlayerShipIcon::Planet>>(route);
    auto warp = item::BridgeItemWarp::create();
    // No ship is needed: the device works on the playerIcon of the scene being updated.
    warp->startUse(nullptr);
    EXPECT_EQ(icon.onPlanet, route[2]);
    EXPECT_EQ(icon.position->x, 300);
    EXPECT_EQ(icon.position->y, 30);
    // Target and queue are both dropped, so no flight remains to be carried out after the jump.
    EXPECT_FALSE(icon.target);
    EXPECT_FALSE(icon.flyQueue);

    warp->startUse(nullptr);
    EXPECT_EQ(icon.onPlanet, route[2]) << "neither route nor target: nothing changes";
    qor::Machine::currentlyUpdatingScene = nullptr;
}

TEST(PodDevices, PodsGoDownToTheDeadPlanetOneAfterAnother) {
    items_test::ItemWorld world;
    world.build("");
    auto docked = scenes::DockedScene::create();
    docked->definition = std::make_shared<definitions::world::DockLocationDefinition>();
    docked->definition->podX = 500;
    docked->definition->podY = 200;
    qor::Machine::currentlyUpdatingScene = docked;
    auto mining = item::BridgeItemMining::create();
    auto search = item::BridgeItemSearchPlanet::create();
    // The scene is the same docked one before and after; only the dead flag of its definition
    // changes the answer.
    EXPECT_FALSE(mining->sceneAppropriate(docked)) << "a living planet";
    docked->definition->dead = true;
    EXPECT_TRUE(mining->sceneAppropriate(docked));
    EXPECT_TRUE(search->sceneAppropriate(docked));

    auto ship = battle::CapitalShip::create(0);
    ship->position->x = 80;
    ship->position->y = 400;
    // The strength is also the number of pods, so 3 sends three, with delays of 0, 50 and 100.
    mining->attribute = 3;
    mining->attributeHigh = 40;
    // The limit is (3 + 1) / 40 = 0.1, and a draw below it would set forceNone. Only this draw is
    // scripted; the pods' places are drawn after it and are checked as ranges.
    core::PlainRandom::script({0.5});  // the chance test comes first
    mining->startUse(ship);
    auto pods = std::vector<std::shared_ptr<objects::PlanetPod>>();
    for (const auto& e : *docked->entities->every<objects::PlanetPod>())
        pods.push_back(std::static_pointer_cast<objects::PlanetPod>(e));
    ASSERT_EQ(pods.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto& pod = *pods[static_cast<std::size_t>(i)];
        EXPECT_EQ(pod.delay, 50 * i);
        EXPECT_EQ(pod.first, i == 0);
        EXPECT_TRUE(pod.mining);
        EXPECT_FALSE(pod.forceNone) << "0.5 is not below (3 + 1) / 40";
        EXPECT_EQ(pod.position->x, 80);
        // The start is scattered up to 100 either side of the ship's x of 80, and the destination
        // up to 200 either way around the dock's podX and podY, (500, 200).
        EXPECT_GE(pod.startX, -20);
        EXPECT_LE(pod.startX, 180);
        EXPECT_GE(pod.destX, 300);
        EXPECT_LE(pod.destX, 700);
        EXPECT_GE(pod.destY, 0);
        EXPECT_LE(pod.destY, 400);
    }

    search->attribute = 0.5;
    search->startUse(ship);
    // The three are the mining pods, which are still in the scene.
    EXPECT_EQ(docked->entities->every<objects::PlanetPod>()->size(), 3u) << "a strength below 0.9 sends none";
    search->attribute = 1;
    // With a high end of 0 the limit (1 + 1) / 0 is no usable fraction, and forceNone is expected
    // whatever is drawn, so no draw is scripted.
    search->attributeHigh = 0;
    search->startUse(ship);
    const auto& after = *docked->entities->every<objects::PlanetPod>();
    ASSERT_EQ(after.size(), 4u);
    // The new pod follows the three mining pods in the entity list, so back() is the one sent by
    // the search.
    const auto& searched = static_cast<const objects::PlanetPod&>(*after.back());
    EXPECT_TRUE(searched.forceNone) << "no high end: the run finds nothing";
    EXPECT_FALSE(searched.mining);
    qor::Machine::currentlyUpdatingScene = nullptr;
}
