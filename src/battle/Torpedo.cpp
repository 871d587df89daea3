/*
 * Computes position, depth, alpha and frame afresh from the tick count on each update, so nothing
 * accumulates between ticks. The launcher fills in the start and end values, the target, the
 * damage and the hits flag after create. During the hit window strike tests the target each tick,
 * and a hit removes the torpedo early.
 */
#include "battle/Torpedo.h"

#include "battle/Ship.h"
#include "qor/audio/GameSound.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Interpolation.h"

namespace battle {

using qor::tools::Interpolation;

namespace {
// The fade runs from this tick's alpha of 1 (so it starts part way down, at 381).
constexpr double FADE_FROM = 350;
constexpr double FADE_TICKS = 50;
}  // namespace

std::shared_ptr<Torpedo> Torpedo::create() {
    auto torpedo = std::make_shared<Torpedo>();
    torpedo->construct();
    return torpedo;
}

void Torpedo::construct() {
    frames = qor::resource::Resources::getImageArray("torpedo.png");
    objects::Actor::construct();
    additive = true;
    if (frames && !frames->empty()) setImage(frames->front());
    setLayerByName("BeforePlayer");
}

void Torpedo::_update() {
    const double t = internalTicks;
    // The ratio goes on growing after the end point: at tick 200 it is 2, so a path from 0 to 50
    // has reached 100.
    setX(Interpolation::linearInterpolate(startX, endX, t / FLIGHT_TICKS));
    setY(Interpolation::linearInterpolate(startY, endY, t / FLIGHT_TICKS));
    depth = Interpolation::linearInterpolate(startDepth, endDepth, t / DEPTH_TICKS);
    // Tick 381 gives 1 - 31/50 = 0.38 and tick 400 gives 0, just before removal.
    if (internalTicks > FADE_AFTER) setAlpha(1 - (t - FADE_FROM) / FADE_TICKS);
    if (frames && !frames->empty()) {
        const double last = static_cast<double>(frames->size() - 1);
        // The animation is spread over 300 ticks: with 31 frames, tick 150 shows frame 15.
        setImage((*frames)[static_cast<std::size_t>(Interpolation::linearInterpolateLock(0, last, t / 300))]);
    }
    if (internalTicks > LIFE_TICKS) remove();
    if (internalTicks >= HIT_FROM && internalTicks <= HIT_TO && hits) strike();
    objects::Actor::_update();
}

void Torpedo::strike() {
    // Only a ship takes the blow; any other target is passed by.
    const auto ship = std::dynamic_pointer_cast<Ship>(target);
    // A miss on transparent pixels is not final; the test is repeated on the next tick while the
    // window is open.
    if (!ship || !ship->pixelCheck(getX(), getY())) return;
    ship->damage(damage);
    getHelper()->spawnParticle();
    qor::audio::GameSound::playSound("torpedo-hit.mp3");
    // Removal ends the torpedo with its first hit, so the damage is not dealt again on later ticks
    // of the window.
    remove();
}

CORE_FIELDS(Torpedo, startX, endX, startY, endY, startDepth, endDepth, hits, target, damage)

}  // namespace battle
