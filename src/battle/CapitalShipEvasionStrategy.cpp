/*
 * Plans and carries out a ship's evasive moves, alternating between waiting and moving.
 * strategyTicks counts the present phase and length says how long it lasts, so each change of
 * phase restarts the count and needs a fitting length. A finished wait draws a random move that
 * keeps to the ship's own part of the field; a finished move starts a new wait. Moves go straight
 * into the ship's position, and their sideways part also into evasionShift, which formation
 * keeping subtracts.
 */
#include "battle/CapitalShipEvasionStrategy.h"

#include <algorithm>

#include "battle/CapitalShip.h"
#include "core/PlainRandom.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/tools/Interpolation.h"

namespace battle {

namespace {
constexpr double SLOW_DOWN = 0.05, SPEED_UP = 0.02;
constexpr double SHORTEST = 100, LONGEST = 400, HEAVY = 500;
}  // namespace

std::shared_ptr<CapitalShipEvasionStrategy> CapitalShipEvasionStrategy::create(const std::shared_ptr<CapitalShip>& ship) {
    auto planner = std::make_shared<CapitalShipEvasionStrategy>();
    planner->construct(ship);
    return planner;
}

void CapitalShipEvasionStrategy::construct(const std::shared_ptr<CapitalShip>& ship) {
    cs = ship;
    length = static_cast<int>(core::PlainRandom::next() * 300);
}

int CapitalShipEvasionStrategy::moveLength(double weight) {
    // Heavier ships take longer: weight 250 gives 100 + 300 * 0.5 = 250 ticks, and from 500
    // upwards it stays at 400.
    return static_cast<int>(qor::tools::Interpolation::linearInterpolateLock(SHORTEST, LONGEST, weight / HEAVY));
}

void CapitalShipEvasionStrategy::setStrategy(int s) {
    strategy = s;
    strategyTicks = 0;
}

void CapitalShipEvasionStrategy::expireOn(int n) {
    if (strategyTicks <= n) return;
    setStrategy(WAITING);
    length = static_cast<int>(core::PlainRandom::next() * 100 + 200);
}

void CapitalShipEvasionStrategy::_update() {
    const auto ship = cs.lock();
    if (!ship) return;
    updateOffScreen(*ship);
    // The off-screen check may just have removed the ship, which must not be moved after that.
    if (ship->_removed) return;
    strategyTicks += 1;
    if (strategy == WAITING) wait(*ship);
    else move(*ship);
}

void CapitalShipEvasionStrategy::updateOffScreen(CapitalShip& ship) {
    if (!ship.getHelper()->isOnScreen() && offScreenTicks > 0) offScreenTicks += 1;
    else offScreenTicks = 0;
    if (offScreenTicks > OFF_SCREEN_LIMIT) ship.remove();
}

void CapitalShipEvasionStrategy::wait(CapitalShip& ship) {
    // A ship out of view starts its wait again, so moves are planned only on screen or while it
    // dives in.
    if (strategyTicks > length && !ship.getHelper()->onScreen() && !ship.divingIn) strategyTicks = 0;
    if (strategyTicks > length) plan(ship);
}

void CapitalShipEvasionStrategy::plan(CapitalShip& ship) {
    length = moveLength(ship.shipWeight());
    length = static_cast<int>(length * (0.8 + core::PlainRandom::next() * 0.4));
    const auto scene = ship.getScene();
    const double cameraX = scene && scene->view ? scene->view->camera->x : 0;
    const bool player = ship.side == 0;
    // The ship's own part of the field: the heights it keeps to, and how far sideways from its
    // place in the formation it may go. A move may not end beyond them going outward, so it
    // never carries the hull over a neighbour's. The heights are those of the middle of the
    // float's swing, which the move carries: where the float has the ship now is left out.
    const double top = ship.evasionTop, bottom = ship.evasionBottom, reach = ship.evasionReach;
    // With the float left in, the same ship would pass or fail the height limits depending on the
    // moment of its swing.
    const double middleY = ship.position->y - ship.floatShiftY;
    for (int attempt = 0; attempt < PLAN_TRIES; ++attempt) {
        dx = (core::PlainRandom::next() - 0.5) * 6;
        dy = player ? 0 : (core::PlainRandom::next() - 0.5) * 6;
        const double tx = ship.position->x + length * dx;
        const double ty = middleY + length * dy;
        // Only moves going further out are refused, so a ship already outside can come back in
        // steps. With bottom 300, middle 250, length 250 and dy 0.3 the end is 325, and the draw
        // is rejected.
        if (!player && ((ty > bottom && dy > 0) || (ty < top && dy < 0))) continue;
        if ((tx - cameraX < LEFT && dx < 0) || (tx - cameraX > RIGHT && dx > 0)) continue;
        const double shift = ship.evasionShift + length * dx;
        if ((shift < -reach && dx < 0) || (shift > reach && dx > 0)) continue;
        setStrategy(MOVING);
        return;
    }
    // If every draw fails, the ship waits again for the move length worked out above.
    setStrategy(WAITING);
}

void CapitalShipEvasionStrategy::move(CapitalShip& ship) {
    if (ship.enginesDisabled || ship.destroyed || ship.stunned > 0) speedMult -= SLOW_DOWN;
    else speedMult += SPEED_UP;
    // A disabled ship loses its speed over 20 ticks and regains it over 50. The move's clock runs
    // on meanwhile, so the lost distance is not made up.
    speedMult = std::clamp(speedMult, 0.0, 1.0);
    const double p = length > 0 ? static_cast<double>(strategyTicks) / length : 1;
    // p * (1 - p) is 0 at both ends and 0.25 halfway, so the ship eases in and out of the move.
    const double step = p * (1 - p) * dx * MOVE_FACTOR * speedMult;
    ship.position->x += step;
    ship.evasionShift += step;
    ship.position->y += p * (1 - p) * dy * MOVE_FACTOR * speedMult;
    expireOn(length);
}

CORE_FIELDS(CapitalShipEvasionStrategy, cs, strategy, strategyTicks, length, dx, dy, offScreenTicks, speedMult)

}  // namespace battle
