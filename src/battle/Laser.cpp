/*
 * Runs a beam from its muzzle point to its end point and deals the damage when the beam is
 * removed. _init chooses sound and flash from muzzleScale, so the firer must set that first. Each
 * _update derives the direction again from the two fixed points through lineLength, moves one step
 * and removes the beam once it has covered the line. The damage sits in _remove, so it is dealt at
 * the end point however the removal came about.
 */
#include "battle/Laser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/PlainRandom.h"
#include "objects/Effect.h"
#include "qor/audio/GameSound.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Interpolation.h"

namespace battle {

namespace {
constexpr double LOUD = 0.6;
constexpr double QUIET = 0.05;
constexpr int MUZZLE_FRAME_TICKS = 3;
constexpr int BEAM_FRAME_TICKS = 5;
constexpr double FLICKER_BASE = 0.8;
constexpr double FLICKER = 0.2;
}  // namespace

std::shared_ptr<Laser> Laser::create() {
    auto laser = std::make_shared<Laser>();
    laser->construct();
    return laser;
}

void Laser::construct() {
    muzzleScale = 1.0;
    Munition::construct();
    setLayerByName("JustBeforePlayer");
}

double Laser::lineLength(double& ux, double& uy) const {
    const double ddx = endX - initialX, ddy = endY - initialY;
    const double length = std::sqrt(ddx * ddx + ddy * ddy);
    // A zero length gives a zero direction instead of a division by zero. A line of 30 by 40 has
    // length 50 and direction 0.6, 0.8, so one step moves 6 and 8.
    ux = length > 0 ? ddx / length : 0;
    uy = length > 0 ? ddy / length : 0;
    return length;
}

void Laser::move() {
    double ux = 0, uy = 0;
    lineLength(ux, uy);
    setX(getX() + ux * STEP);
    setY(getY() + uy * STEP);
}

void Laser::_init() {
    Munition::_init();
    const bool full = muzzleScale == 1.0;
    qor::audio::GameSound::playSound("laser.mp3", full ? LOUD : QUIET);
    if (full) {
        showMuzzle();
        if (side == 1 && anim) {
            // An enemy's beam plays backward; the frame list may be shared, so it is copied.
            anim = std::make_shared<Frames>(anim->rbegin(), anim->rend());
        }
    }
    if (anim && !anim->empty()) setImage(anim->front());
}

void Laser::showMuzzle() {
    muzzle = qor::game::Entity::create();
    muzzle->scaleX = muzzle->scaleY = muzzleScale;
    if (const auto l = layer.lock()) muzzle->setLayer(l);
    if (auto frames = qor::resource::Resources::getImageArray("lasermuzzle.png"))
        muzzle->getHelper()->animateOnce(frames, MUZZLE_FRAME_TICKS, true);
    muzzle->setX(initialX);
    muzzle->setY(initialY);
}

void Laser::_update() {
    double ux = 0, uy = 0;
    const double length = lineLength(ux, uy);
    // Written as a negated test so that a NaN length is caught too; with one, q would never reach
    // 1 and the beam would not end.
    if (!(length > 0) || !std::isfinite(length)) {
        remove();
        return;
    }
    // The share is measured before the step, so the picture may overshoot: on a 95 unit line, 90
    // covered still counts as under way. The damage is unaffected, as it uses the end point.
    const double q = getHelper()->distanceToPoint(initialX, initialY) / length;
    setX(getX() + ux * STEP);
    setY(getY() + uy * STEP);
    // The handle slides from 1 at the muzzle through 0 halfway to -1 at the end.
    setHandleY(big ? -1 : qor::tools::Interpolation::linearInterpolateLock(1, -1, q));
    rotation = std::atan2(uy, ux) * 180 / std::numbers::pi + 90;
    setAlpha(FLICKER_BASE + core::PlainRandom::next() * FLICKER);
    if (anim && !anim->empty())
        setImage((*anim)[static_cast<std::size_t>(internalTicks / BEAM_FRAME_TICKS) % anim->size()]);
    if (q >= 1) remove();
}

void Laser::_remove() {
    const auto hit = createDamage(endX, endY, damage);
    if (hit) objects::Effect::createExplosion(endX, endY, 3, depth);
    // The mark stays in front of the ships, whichever side fired.
    objects::Effect::createHitNothing(endX, endY);
    if (muzzle) muzzle->remove();
}

CORE_FIELDS(Laser, muzzle, bay, muzzleScale, big)

}  // namespace battle
