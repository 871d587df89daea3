/*
 * Flies a mine to its end point, keeps it swaying there and tests for ships from arrival on. The
 * munition's flight share drives everything: below 1 the mine only travels, and at 1 it lights up
 * and may go off. Each tick works out the path position afresh and then adds the sway, so the mine
 * hovers around its end point without wandering away.
 */
#include "battle/Mine.h"

#include <cmath>

#include "battle/Battleground.h"
#include "battle/CapitalShip.h"
#include "core/PlainRandom.h"
#include "objects/Effect.h"
#include "qor/audio/GameSound.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/tools/Interpolation.h"

namespace battle {

using qor::tools::Interpolation;

namespace {
constexpr double PERIOD_BASE = 200, PERIOD_SPREAD = 200;
constexpr double PHASE_SPREAD = 5000;
constexpr double SWAY = 20;
constexpr double CORE_SHARE = 3;  // the core box reaches a third of the width and height each way
constexpr double NO_FAR_DEPTH = 0.6;
}  // namespace

std::shared_ptr<Mine> Mine::create() {
    auto mine = std::make_shared<Mine>();
    mine->construct();
    return mine;
}

void Mine::construct() {
    Munition::construct();
    endX = endY = 0;
    // Replaces the flight time and bow that Munition::construct has just set, so it must come
    // after that call.
    timeTicks = FLIGHT_TICKS;
    trajectoryVariation = BOW;
    for (int i = 0; i < 2; ++i) {
        // Each axis gets its own random rhythm, so mines don't sway in step. The period divides
        // the sine's argument: at 200 a full swing takes about 1257 ticks.
        period[i] = PERIOD_BASE + PERIOD_SPREAD * core::PlainRandom::next();
        offset[i] = PHASE_SPREAD * core::PlainRandom::next();
        magnitude[i] = SWAY * core::PlainRandom::next();
    }
    setLayerByName("BeforePlayer");
}

void Mine::_init() {
    Munition::_init();
    if (anim) getHelper()->animateOnce(anim);
}

void Mine::_update() {
    const double t = flightShare();
    // This must come first: it overwrites position and depth, and would wipe out the sway and the
    // mine's own depth rule.
    moveTowardsDest();
    sway();
    followDepth(t);
    if (t >= 1 && litFrame) setImage(litFrame);
    if (t >= 1 && actLikeBomb) goOffAsBomb();
    if (t >= 1) strikeShipsOver();
    Munition::_update();
}

void Mine::sway() {
    setX(getX() + magnitude[0] * std::sin((internalTicks - offset[0]) / period[0]));
    setY(getY() + magnitude[1] * std::sin((internalTicks - offset[1]) / period[1]));
}

void Mine::followDepth(double t) {
    const auto battle = Battleground::of(*this);
    const double far = battle ? battle->farDepth : NO_FAR_DEPTH;
    // With a far depth of 0.6, both sides' mines are at 0.8 halfway through the flight, one
    // sinking and the other rising.
    depth = side == 0 ? Interpolation::linearInterpolateLock(1, far, t) : Interpolation::linearInterpolateLock(far, 1, t);
}

void Mine::goOffAsBomb() {
    objects::Effect::createBigExplosion(getX(), getY(), depth);
    objects::Effect::createFlash(getX(), getY(), 1.0, depth);
    damageNearbyShips();
    remove();
}

void Mine::damageNearbyShips() {
    const auto scene = getScene();
    if (!scene) return;
    scene->entities->every<CapitalShip>()->walk([&](const qor::game::Entity::Ptr& e) {
        auto& ship = static_cast<CapitalShip&>(*e);
        if (ship.side != side && getHelper()->distanceTo(ship) < nearbyDistance) ship.damage(damage);
    });
}

void Mine::strikeShipsOver() {
    const auto scene = getScene();
    if (!scene) return;
    const double x = getX(), y = getY();
    // Passed as the source of the hit; holding it also keeps the mine alive after remove() while
    // the walk goes on.
    const auto self = this->self<objects::Actor>();
    scene->entities->every<CapitalShip>()->walk([&](const qor::game::Entity::Ptr& e) {
        auto& ship = static_cast<CapitalShip&>(*e);
        if (ship.side == side) return;
        // A ship 300 wide and 90 high is struck within 100 units to either side of its position
        // and 30 above or below, edges excluded.
        const double w = ship.getWidth() / CORE_SHARE, h = ship.getHeight() / CORE_SHARE;
        if (!(ship.getX() - w < x && x < ship.getX() + w && ship.getY() - h < y && y < ship.getY() + h)) return;
        qor::audio::GameSound::playSound("mine-hit.mp3");
        objects::Effect::createBigExplosion(x, y, depth);
        ship.damaged(damage, self);
        remove();
    });
}

void Mine::damaged(double, const std::shared_ptr<objects::Actor>&) {
    objects::Effect::createExplosion(getX(), getY(), 3, depth);
    remove();
}

CORE_FIELDS(Mine, litFrame, actLikeBomb, nearbyDistance)

}  // namespace battle
