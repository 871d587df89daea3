/*
 * Flies a drone around its parent ship. _init() draws the orbit's radius and starting angle; each
 * tick then widens dist by 1 until it reaches that radius, turns the angle and moves the drone
 * toward the resulting point. Once the ship is gone the orbit gives no more moves.
 */
#include "battle/ShipDroid.h"

#include <cmath>
#include <numbers>

#include "battle/Ship.h"
#include "core/PlainRandom.h"
#include "objects/Effect.h"
#include "qor/game/EntityHelper.h"

namespace battle {

namespace {
constexpr double ORBIT_BASE = 100, ORBIT_SPREAD = 100;
}

std::shared_ptr<ShipDroid> ShipDroid::create() {
    auto droid = std::make_shared<ShipDroid>();
    droid->construct();
    return droid;
}

void ShipDroid::_init() {
    const auto ship = parentShip.lock();
    if (ship) side = ship->side;
    eventualDist = ORBIT_BASE + ORBIT_SPREAD * core::PlainRandom::next();
    dist = 0;
    angle = 360 * core::PlainRandom::next();
    updatePosition();
}

void ShipDroid::updatePosition() {
    const auto ship = parentShip.lock();
    if (!ship) return;
    // The angle is in degrees: at 90 with dist 150 the target is the ship's x and its y plus 150.
    const double radians = angle * std::numbers::pi / 180;
    getHelper()->moveTowards(ship->getX() + std::cos(radians) * dist, ship->getY() + std::sin(radians) * dist, 1.0);
}

void ShipDroid::_update() {
    if (dist < eventualDist) dist += 1;
    objects::Actor::_update();
    angle += TURN;
    updatePosition();
}

void ShipDroid::damaged(double, const std::shared_ptr<objects::Actor>&) {
    objects::Effect::createExplosion(getX(), getY(), 3, depth);
    remove();
}

CORE_FIELDS(ShipDroid, parentShip, eventualDist, dist, angle)

}  // namespace battle
