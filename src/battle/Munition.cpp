/*
 * Computes the timed, bowed flight that shots share. _init draws the random bow and the aim point
 * on the target, so side and target must be set before it runs. moveTowardsDest then turns the
 * elapsed ticks into a position and a depth.
 */
#include "battle/Munition.h"

#include <algorithm>

#include "battle/Ship.h"
#include "core/PlainRandom.h"
#include "definitions/item/ItemDefinition.h"
#include "qor/tools/Interpolation.h"

namespace battle {

using qor::tools::Interpolation;

namespace {
// A shot fired from this depth or farther back goes back to the far plane; a nearer one
// comes forward to the player's.
constexpr double FAR_FIRER_DEPTH = 0.8;
constexpr double NEAR_PLANE = 1.0;
constexpr double FAR_PLANE = 0.6;
}  // namespace

std::shared_ptr<Munition> Munition::create() {
    auto m = std::make_shared<Munition>();
    m->construct();
    return m;
}

void Munition::construct() {
    recoilAmount = 10;
    timeTicks = 150;
    trajectoryVariation = 400;
    objects::Actor::construct();
    endX = endY = 0;
}

void Munition::_init() {
    middleOffsetX = (core::PlainRandom::next() - 0.5) * trajectoryVariation * 2;
    const double r = core::PlainRandom::next();
    middleOffsetY = side == 1 ? r * trajectoryVariation : -r * trajectoryVariation;
    // Overrides the choice by side; a negative offset bows upward.
    if (bowsUpward()) middleOffsetY = -core::PlainRandom::next() * trajectoryVariation;
    if (target) {
        // Picks a point in the middle half of the target: at a width of 200, up to 50 units either
        // side of its position.
        targetOffsetX = (core::PlainRandom::next() - 0.5) * target->getWidth() / 2;
        targetOffsetY = (core::PlainRandom::next() - 0.5) * target->getHeight() / 2;
    }
}

void Munition::_update() { objects::Actor::_update(); }

double Munition::getDestX() { return target && homing ? target->getX() + targetOffsetX : endX; }

double Munition::getDestY() { return target && homing ? target->getY() + targetOffsetY : endY; }

// Stays at 1 once the time is up, so a shot that lives on remains at its destination.
double Munition::flightShare() const { return std::min(internalTicks / timeTicks, 1.0); }

double Munition::getProgress() { return flightShare(); }

void Munition::moveTowardsDest() {
    const double p = flightShare();
    double x = Interpolation::linearInterpolateLock(initialX, getDestX(), p);
    double y = Interpolation::linearInterpolateLock(initialY, getDestY(), p);
    // A shot fired at 0.6 comes forward to 1.0; one fired at 0.8 or more goes to 0.6.
    depth = Interpolation::linearInterpolateLock(initialDepth, initialDepth < FAR_FIRER_DEPTH ? NEAR_PLANE : FAR_PLANE, p);
    // A parabola that is 0 at both ends and 0.25 halfway. Doubled below, it shifts the path by at
    // most half the offset: 200 units for an offset of 400.
    const double bow = 0.25 - (p - 0.5) * (p - 0.5);
    x += middleOffsetX * 2 * bow;
    y += middleOffsetY * 2 * bow;
    setX(x);
    setY(y);
}

CORE_FIELDS(Munition, endX, endY, target, targetOffsetX, targetOffsetY, definition, middleOffsetX, middleOffsetY, homing,
            timeTicks, parentShip, trajectoryVariation, recoilAmount, damage, initialDepth)

}  // namespace battle
