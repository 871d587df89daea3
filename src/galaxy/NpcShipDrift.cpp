/*
 * Carries a floating thing to its resting place and ties it to the lane there until it is removed.
 * doMovement() follows `loot_destination` when there is one and otherwise picks a free lane;
 * setLane() then raises that lane's loot_counter and _remove() lowers it again, so the two must
 * stay paired. Once `gotTradeLane` is set, doMovement() does nothing more.
 */
#include "galaxy/NpcShipDrift.h"

#include <vector>

#include "core/PlainRandom.h"
#include "galaxy/LootDestination.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/TradeLane.h"
#include "qor/game/EntityAnimator.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/tools/Interpolation.h"
#include "qor/tools/Point.h"
#include "qor/tools/Random.h"

namespace galaxy {

using qor::tools::Interpolation;

void NpcShipDrift::construct() {
    NpcShipIcon::construct();
    forceNotHostile = true;
    // A draw of 0.5 gives 1000 * 0.5 + 1400 = 1900 ticks before updateLifeDeath() starts the fade.
    lifetime = static_cast<int>(LIFETIME_SPREAD * core::PlainRandom::next() + LIFETIME_LOW);
    chance = true;
}

void NpcShipDrift::setPositionDestination(const qor::tools::Point& at, const std::shared_ptr<LootDestination>& destination) {
    position->x = at.x;
    position->y = at.y;
    loot_destination = destination;
}

void NpcShipDrift::setLane(const std::shared_ptr<TradeLane>& lane, const qor::tools::Point* at) {
    const double t = LANE_SPREAD * core::PlainRandom::next() + LANE_START;
    if (at) {
        position->x = at->x;
        position->y = at->y;
    } else if (lane && lane->planetA && lane->planetB) {
        position->x = Interpolation::linearInterpolateLock(lane->planetA->position->x, lane->planetB->position->x, t);
        position->y = Interpolation::linearInterpolateLock(lane->planetA->position->y, lane->planetB->position->y, t);
    }
    hoveringTradeLane = lane;
    if (lane) lane->loot_counter += 1;
    gotTradeLane = true;
    stationary = true;
    holdAnimation();
}

void NpcShipDrift::holdAnimation() {
    if (shipBody && shipBody->animator) shipBody->animator->pauseWhenDone = true;
}

void NpcShipDrift::_update() {
    NpcShipIcon::_update();
    // Runs after the base update, so the lane's alpha has the last word on the icon's own.
    if (hoveringTradeLane && !_removed) setAlpha(hoveringTradeLane->alpha);
}

void NpcShipDrift::_remove() {
    NpcShipIcon::_remove();
    if (hoveringTradeLane) hoveringTradeLane->loot_counter -= 1;
}

void NpcShipDrift::doMovement() {
    if (gotTradeLane) return;
    if (loot_destination) driftToDestination();
    else chooseLane();
}

void NpcShipDrift::driftToDestination() {
    const double speed = Interpolation::dampenInterpolateLock(initial_speed, final_speed,
                                                              static_cast<double>(internalTicks) / SLOW_DOWN_TICKS);
    const auto& point = loot_destination->point;
    // A destination without a point is dropped, and the next step goes to chooseLane() instead.
    if (!point) {
        loot_destination = nullptr;
        return;
    }
    getHelper()->moveTowards(point->x, point->y, speed);
    // Both sides are squared: 9 means it has arrived once it is nearer than 3 units.
    if (qor::tools::Point::distanceSquared(*position, *point) >= ARRIVAL_DISTANCE_SQUARED) return;
    if (loot_destination->trade_lane) setLane(loot_destination->trade_lane, point.get());
    // Cleared only after setLane(), which still reads the point it holds. A destination without a
    // lane ends the drift here too, with no lane counted.
    loot_destination = nullptr;
    gotTradeLane = true;
    holdAnimation();
}

void NpcShipDrift::chooseLane() {
    const auto free = freeLanes(true);
    if (free.empty()) {
        remove();
        return;
    }
    setLane(free[static_cast<std::size_t>(qor::tools::Random::randInt2(static_cast<int>(free.size())))]);
}

void NpcShipDrift::cleanUp() {
    NpcShipIcon::cleanUp();
    loot_destination = nullptr;
}

CORE_FIELDS(NpcShipDrift, loot_destination, gotTradeLane, initial_speed, final_speed)

}  // namespace galaxy
