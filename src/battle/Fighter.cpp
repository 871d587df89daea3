/*
 * Flies a small craft through a chain of states. It grows in place of its first flight frames,
 * flies on until it is off screen, swaps between the near and the far depth plane, and then either
 * attacks a capital ship of another side or flies until it is close to its target and is removed.
 * Each update moves the craft, lets the base class update it, adjusts the scale and only then runs
 * the state, which may change the state, the heading or the scale again. The loss of its carrier
 * or a single hit ends it early.
 */
#include "battle/Fighter.h"

#include <cmath>
#include <numbers>

#include "battle/Bullet.h"
#include "battle/CapitalShip.h"
#include "core/PlainRandom.h"
#include "definitions/item/ItemDefinition.h"
#include "objects/Effect.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Interpolation.h"
#include "qor/tools/Random.h"

namespace battle {

using qor::tools::Interpolation;

namespace {
constexpr double DEG = std::numbers::pi / 180;
constexpr double DRIFT_DECAY = 0.98;
constexpr double WANDER = 0.05;
constexpr double WANDER_PERIOD = 100;
constexpr double FIGHTER_FAR_PLANE = 0.5;
constexpr double FAR_SIZE = 1.2;
constexpr int CREATION_FRAME_TICKS = 5;
constexpr int FLIGHT_FRAME_TICKS = 10;
constexpr double GROW_TICKS = 10;
constexpr double AIM_SPREAD_X = 100, AIM_SPREAD_Y = 50;
constexpr double BULLET_SPREAD = 10;
constexpr int BURST_PERIOD = 100, BURST_LENGTH = 30, SHOT_GAP = 10;
}  // namespace

std::shared_ptr<Fighter> Fighter::create() {
    auto f = std::make_shared<Fighter>();
    f->construct();
    return f;
}

void Fighter::construct() {
    objects::Actor::construct();
    depthScaleMult = 0.5;
    setupImages();
    // Must equal stateCreation, which is set only below.
    state = 4;
    statePatrol = 0;
    stateChangeLayer = 1;
    stateAttack = 2;
    stateTurnAround = 3;
    stateCreation = 4;
    stateReturnToShip = 5;
    speedMult = 0.9 + 0.2 * core::PlainRandom::next();
    const double r = core::PlainRandom::next();
    // Three sizes: 30% of the craft get 0.8, 30% get 0.9 and the rest full size.
    constScale = r < 0.3 ? 0.8 : r < 0.6 ? 0.9 : 1.0;
    // Ticks the craft outlives its carrier. Each draws its own number, so the craft of one carrier
    // do not all blow up together.
    deathTimer = qor::tools::Random::randInt(50, 100);
    pixelCheckDamage = true;
}

void Fighter::setupImages() { loadImages("fighter"); }

void Fighter::loadImages(const std::string& stem) {
    setImage(qor::resource::Resources::getImage(stem + "0000.png"));
    move = qor::resource::Resources::getImageArray(stem + ".png");
    attack = qor::resource::Resources::getImageArray(stem + "attack.png");
    turnAround = qor::resource::Resources::getImageArray(stem + "rotate.png");
}

// Gives a push against the direction of the angle, in degrees, with up to 1 of random scatter on
// each axis. fly() lets it fade.
void Fighter::setupDrift(double angle) {
    driftX = 2 * (core::PlainRandom::next() - 0.5) - std::cos(angle * DEG);
    driftY = 2 * (core::PlainRandom::next() - 0.5) - std::sin(angle * DEG);
}

void Fighter::changeState(int newState) {
    // Cleared on each change, so that a new attack starts its count of turned-away ticks at zero.
    attackTurnAroundDelay = 0;
    objects::Actor::changeState(newState);
}

void Fighter::damaged(double, const std::shared_ptr<objects::Actor>&) {
    objects::Effect::createExplosion(getX(), getY(), 3, depth);
    remove();
}

std::shared_ptr<qor::game::Entity> Fighter::getTarget() {
    const auto scene = getScene();
    if (!scene) return nullptr;
    std::shared_ptr<qor::game::Entity> found;
    scene->entities->every<CapitalShip>()->walk([&](const qor::game::Entity::Ptr& e) {
        // True passes over a ship of the craft's own side; false ends the walk at the first other
        // one. Without such a ship the result is null.
        if (static_cast<const CapitalShip&>(*e).side == side) return true;
        found = e;
        return false;
    });
    return found;
}

void Fighter::_update() {
    show();
    // The craft has just been removed when this is true, so the rest of the update is skipped.
    if (carrierLost()) return;
    const double m = speedFactor();
    fly(m);
    objects::Actor::_update();
    scaleForDepth();
    stepState();
    animateState();
}

bool Fighter::carrierLost() {
    const auto carrier = parentShip.lock();
    if (!carrier || !carrier->destroyed) return false;
    deathTimer -= 1;
    if (deathTimer > 0) return false;
    objects::Effect::createExplosion(getX(), getY(), 3, depth);
    remove();
    return true;
}

double Fighter::speedFactor() {
    double m = 2 * depth;
    const auto carrier = parentShip.lock();
    // A craft on another plane than its carrier flies twice as fast: at depth 0.5 with the carrier
    // at 1, the factor is 2 * 0.5 * 2 = 2.
    if (carrier && carrier->depth != depth) m *= 2;
    return m;
}

void Fighter::fly(double m) {
    setX(getX() + std::cos(rotation * DEG) * speedMult * m);
    setY(getY() + std::sin(rotation * DEG) * speedMult * m);
    setX(getX() + std::sin(randTicks / WANDER_PERIOD) * WANDER * m);
    setY(getY() + std::cos(randTicks / WANDER_PERIOD) * WANDER * m);
    // The drift loses 2% an update, so in all it carries the craft about 50 times its first value:
    // a drift of 1 at a factor of 2 adds up to some 100 pixels.
    setX(getX() + driftX * m);
    setY(getY() + driftY * m);
    driftX *= DRIFT_DECAY;
    driftY *= DRIFT_DECAY;
}

// Multiplies the scale in place, so it relies on the base update having set the scale afresh in
// the same tick; otherwise the factors would pile up. A far craft with a constScale of 0.8 ends at
// 1.2 * 0.8 = 0.96 of that scale.
void Fighter::scaleForDepth() {
    if (depth < 1) {
        scaleX *= FAR_SIZE;
        scaleY *= FAR_SIZE;
    }
    scaleX *= constScale;
    scaleY *= constScale;
}

void Fighter::stepState() {
    if (state == stateChangeLayer) changeLayer();
    else if (state == stateAttack) attackTarget();
    else if (state == stateReturnToShip) returnToShip();
    else if (state == stateCreation) grow();
}

void Fighter::changeLayer() {
    // The plane is swapped only out of sight, so the jump in size and layer is not seen.
    if (!offScreen()) return;
    if (depth < 1) {
        depth = 1;
        setLayerByName("AfterPlayer");
    } else {
        depth = FIGHTER_FAR_PLANE;
        setLayerByName("BeforePlayer");
    }
    // Side 0 attacks on the far plane, any other side on the near one. A craft of side 0 that
    // leaves at depth 1 comes back at 0.5 and attacks.
    const bool enemyPlane = side == 0 ? depth < 1 : depth == 1;
    changeState(enemyPlane ? stateAttack : stateReturnToShip);
    target = getTarget();
    if (!target) {
        // The plane stays swapped and the heading is kept; if the craft is still off screen, the
        // next update swaps again.
        changeState(stateChangeLayer);
        return;
    }
    targetOffsetX = (core::PlainRandom::next() - 0.5) * AIM_SPREAD_X;
    targetOffsetY = (core::PlainRandom::next() - 0.5) * AIM_SPREAD_Y;
    // In the return state this heading is final; attackTarget() renews it on each update while the
    // target is ahead.
    rotation = getHelper()->angleToPoint(target->getX() + targetOffsetX, target->getY() + targetOffsetY);
}

void Fighter::attackTarget() {
    if (!target) return;
    if (auto ship = std::dynamic_pointer_cast<CapitalShip>(target)) ship->setTargetIndicator();
    // With the target more than 90 degrees off the heading, the craft flies straight on without
    // aiming or firing, and is removed once the count passes the limit.
    if (Interpolation::distanceToAngle(rotation, getHelper()->angleTo(*target)) > 90) {
        attackTurnAroundDelay += 1;
        if (attackTurnAroundDelay > TURN_AWAY_LIMIT) remove();
        return;
    }
    rotation = getHelper()->angleToPoint(target->getX() + targetOffsetX, target->getY() + targetOffsetY);
    // Fires at ticks 0, 10 and 20 of every 100, so a burst is at most three shots.
    if (getHelper()->distanceTo(*target) < FIRING_RANGE && internalTicks % BURST_PERIOD < BURST_LENGTH &&
        internalTicks % SHOT_GAP == 0)
        fire();
}

void Fighter::fire() {
    bulletCount += 1;
    auto bullet = Bullet::create(definition);
    bullet->parentFighter = self<Fighter>();
    bullet->setX(getX());
    bullet->setY(getY());
    // Scatters the shot by up to 5 degrees to either side.
    bullet->rotation = rotation + (core::PlainRandom::next() - 0.5) * BULLET_SPREAD;
    bullet->depth = depth;
    bullet->target = std::dynamic_pointer_cast<objects::Actor>(target);
    // The bullet gets the craft's own offsets, so both aim at the same spot on the target.
    bullet->targetOffsetX = targetOffsetX;
    bullet->targetOffsetY = targetOffsetY;
    bullet->damage = damage;
}

void Fighter::returnToShip() {
    if (target && getHelper()->distanceTo(*target) < HOME_RANGE) remove();
}

void Fighter::grow() {
    // Without pictures the list is empty and the limit below is -1, so this state ends on its
    // first update.
    loop(turnAround ? *turnAround : Frames{}, CREATION_FRAME_TICKS);
    const double grown = Interpolation::linearInterpolateLock(0, 1, stateTicks / GROW_TICKS);
    // Mirrored while it grows. This needs the scale already adjusted for depth, hence the state
    // step after scaleForDepth().
    scaleX = -scaleX * grown;
    scaleY *= grown;
    const int frames = turnAround ? static_cast<int>(turnAround->size()) : 0;
    // Ends after one pass through the pictures: 8 of them at 5 ticks each end it at tick 39.
    if (stateTicks >= frames * CREATION_FRAME_TICKS - 1) changeState(stateChangeLayer);
}

// Runs after stepState(), so a state entered in this update shows its own pictures at once.
void Fighter::animateState() {
    if (state == stateChangeLayer && move) loop(*move, FLIGHT_FRAME_TICKS);
    else if (state == stateAttack && attack) loop(*attack, FLIGHT_FRAME_TICKS);
}

CORE_FIELDS(Fighter, speedMult, constScale, driftX, driftY, statePatrol, stateChangeLayer, stateAttack, stateTurnAround,
            stateCreation, stateReturnToShip, target, targetOffsetX, targetOffsetY, attackTurnAroundDelay, parentShip,
            damage, bulletCount, deathTimer, definition)

}  // namespace battle
