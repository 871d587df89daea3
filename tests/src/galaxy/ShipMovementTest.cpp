// Ships on a system's map: the one movement step every ship shares, the map's slow pace while
// the player's ship is parked, the player's acceleration and engines, and the sparks over a
// hull that is nearly destroyed.

#include <gtest/gtest.h>

#include "core/PlainRandom.h"
#include "definitions/item/EngineDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "galaxy/NpcShipIcon.h"
#include "src/galaxy/MapFixture.h"

using galaxy::NpcShipIcon;

namespace {

// Moves single ships by calling doMovement directly, and the player's ship by ticking the whole
// map. Two planets 1000 apart on the x axis let a ship's x alone show how far a step went. The
// player's icon sets the pace of everything: until it has a target, other ships move at a tenth,
// so tests give it one before they measure full steps. The player's speed comes from the engine in
// the world's ship list, which hull replaces.
class ShipMovement : public map_test::MapFixture {
protected:
    Planet home = planet(0, 0);
    Planet far = planet(1000, 0);

    // A non-player ship at x flying to the planet at the given speed factor.
    std::shared_ptr<NpcShipIcon> flying(double x, const Planet& to, double speed = 1) {
        auto ship = NpcShipIcon::create();
        ship->position->x = x;
        ship->position->y = 0;
        ship->target = to;
        // Dividing by SPEED_FACTOR cancels the factor the movement applies, so the speed given
        // here is the distance of one full-pace step: 3 takes a ship from 998.5 to 1001.5.
        ship->chanceSpeedMult = speed / NpcShipIcon::SPEED_FACTOR;
        return ship;
    }
    std::shared_ptr<definitions::ship::ShipDefinition> hull(double engineSpeed) {
        auto ship = definitions::ship::ShipDefinition::create();
        auto engine = definitions::item::EngineDefinition::create();
        engine->mapSpeed = engineSpeed;
        ship->engines = {engine};
        ship->health = ship->totalHealth = 100;
        world->player->ships = {ship};
        return ship;
    }
};

}  // namespace

TEST_F(ShipMovement, TheMapRunsAtATenthWhileThePlayerIsParked) {
    const auto player = playerAt(home);
    auto ship = flying(0, far);
    // Parked, a step of 1 shrinks to 0.1 and the grace falls by one, 5 to 4. With the player under
    // way the same call adds a whole 1, giving 1.1, and takes ten, 5 to -5.
    ship->noCollideTicks = 5;
    ship->doMovement();
    EXPECT_DOUBLE_EQ(ship->position->x, 0.1);
    EXPECT_EQ(ship->noCollideTicks, 4);

    player->target = far;
    ship->noCollideTicks = 5;
    ship->doMovement();
    EXPECT_DOUBLE_EQ(ship->position->x, 1.1);
    EXPECT_EQ(ship->noCollideTicks, -5) << "ten a tick while the player flies, past zero";

    // Parked, hovering and frozen ships keep their grace.
    ship->noCollideTicks = 5;
    ship->target = nullptr;
    ship->onPlanet = home;
    ship->doMovement();
    ship->onPlanet = nullptr;
    ship->hoverA = home;
    ship->hoverB = far;
    ship->doMovement();
    EXPECT_DOUBLE_EQ(ship->position->x, 500) << "midway between the hover planets";
    EXPECT_EQ(ship->noCollideTicks, 5);
}

TEST_F(ShipMovement, ShipsOvershootAndArriveOnTheNextStep) {
    playerAt(home)->target = far;
    // Arrival is judged by the distance before the step. From 1.5 away the ship lands beyond the
    // planet yet counts as arrived; from 2.5 away it ends only 0.5 past it and still needs another
    // step.
    auto close = flying(998.5, far, 3);
    close->doMovement();
    EXPECT_DOUBLE_EQ(close->position->x, 1001.5) << "the step is not cut short";
    EXPECT_EQ(close->onPlanet, far);
    EXPECT_FALSE(close->target);
    close->doMovement();
    EXPECT_DOUBLE_EQ(close->position->x, 1000) << "parked on the planet";

    auto wide = flying(997.5, far, 3);
    wide->doMovement();
    EXPECT_DOUBLE_EQ(wide->position->x, 1000.5);
    EXPECT_EQ(wide->target, far) << "2.5 away before the step: not arrived yet";
    wide->doMovement();
    EXPECT_EQ(wide->onPlanet, far);

    auto lopsided = flying(0, far);
    lopsided->hoverA = home;
    lopsided->doMovement();
    EXPECT_DOUBLE_EQ(lopsided->position->x, 0) << "a target with one hover planet does not move";

    lopsided->setTarget(home);
    EXPECT_EQ(lopsided->target, far) << "only the player's ship takes a target this way";
}

TEST_F(ShipMovement, ThePlayerReachesTopSpeedAfter25Ticks) {
    hull(1);
    const auto player = playerAt(home);
    player->setTarget(far);
    tick(24);
    EXPECT_LT(player->speedMult(), 1.68);
    // Taken just before the 25th tick, so the difference is that tick's step alone: top speed
    // already applies in the tick that reaches it.
    const double before = player->position->x;
    tick();
    EXPECT_DOUBLE_EQ(player->speedMult(), 1.68);
    EXPECT_NEAR(player->position->x - before, 1.68, 1e-9);
    EXPECT_DOUBLE_EQ(player->accelerationProgress, 1);

    hull(2.5);
    // The 2.5 engine would give 1.4 * 1.2 * 2.5 = 4.2; with the timer running, 0.5 takes its place
    // and gives 0.84.
    world->player->sabotagedEnginesTimer = 10;
    EXPECT_DOUBLE_EQ(player->speedMult(), 1.4 * 1.2 * 0.5) << "sabotage replaces the engine's speed";

    // Parked, the ship has no speed: it starts from standstill again.
    world->player->sabotagedEnginesTimer = 0;
    player->target = nullptr;
    player->flyQueue = nullptr;
    tick();
    EXPECT_DOUBLE_EQ(player->accelerationProgress, 0);
}

TEST_F(ShipMovement, ANearlyDestroyedHullSparks) {
    auto ship = flying(0, far);
    auto hull = definitions::ship::ShipDefinition::create();
    hull->totalHealth = 100;
    // Counts every entity in the scene, so only differences mean anything. Nothing ticks here,
    // which leaves updateHealthCritical as the one source of new entities.
    const auto sparks = [&] { return scene->entities->every<qor::game::Entity>()->size(); };

    hull->health = 20.5;
    std::size_t before = sparks();
    ship->updateHealthCritical(hull);
    EXPECT_EQ(sparks(), before) << "above a fifth: no spark";

    hull->health = 20;
    // The scripted 0.0 gives the shortest wait, 20. The next twenty calls use it up without a
    // spark, and the one after them sparks.
    core::PlainRandom::script({0.0, 0.5, 0.5});
    ship->updateHealthCritical(hull);
    EXPECT_EQ(sparks(), before + 1) << "the first spark comes at once";
    EXPECT_EQ(ship->healthCriticalEffectTimer, 20);
    for (int i = 0; i < 20; ++i) ship->updateHealthCritical(hull);
    EXPECT_EQ(sparks(), before + 1);
    ship->updateHealthCritical(hull);
    EXPECT_EQ(sparks(), before + 2) << "the next after 20 to 39 ticks";
}
