/*
 * Builds the battle and map pictures by funnelling the creators through start, which sets the
 * animation going and then places the entity. Effect pictures go through make, which looks the
 * frames up by name; shrapnel and the flash call start themselves because they need extra
 * settings. The notice takes another path: it makes a TextNotifier and is throttled by the shared
 * lastBlocked time.
 */
#include "objects/Effect.h"

#include "core/StaticReset.h"
#include "objects/TextNotifier.h"
#include "platform/Lib.h"
#include "qor/Config.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"

namespace objects {

using qor::resource::Resources;

// Starts at -101, so even a notice asked for at timer 0 passes: 0 - (-101) is 101, more than 100.
int Effect::lastBlocked = -Effect::MIN_BLOCKED_MS - 1;
CORE_RESET(Effect::reset);

void Effect::reset() { lastBlocked = -MIN_BLOCKED_MS - 1; }

std::shared_ptr<Effect> Effect::create() {
    auto effect = std::make_shared<Effect>();
    effect->construct();
    return effect;
}

// Takes a plain Entity rather than an Effect so that createFlash can use it too.
void Effect::start(qor::game::Entity& e, const std::shared_ptr<Frames>& frames, int speed, bool once,
                   const std::string& layer, double x, double y, double depth) {
    if (once) e.getHelper()->animateOnce(frames, speed, true);
    else e.getHelper()->animate(frames, speed);
    e.setLayerByName(layer);
    e.position->x = x;
    e.position->y = y;
    // Comes after the requested layer is set, so that it overrides it: depth 0.5 goes to
    // BeforePlayer, while exactly 0.8 keeps the caller's layer.
    if (depth < NEAR_DEPTH) e.setLayerByName("BeforePlayer");
}

std::shared_ptr<Effect> Effect::make(const std::string& frames, int speed, bool once, const std::string& layer,
                                     double x, double y, double depth) {
    auto effect = create();
    start(*effect, Resources::getImageArray(frames), speed, once, layer, x, y, depth);
    return effect;
}

void Effect::createBlocked(double x, double y) {
    const int now = platform::Lib::getTimer();
    // A gap of exactly 100 is still refused. A refused call leaves lastBlocked alone, so a steady
    // stream of calls cannot postpone the next notice.
    if (now - lastBlocked <= MIN_BLOCKED_MS) return;
    lastBlocked = now;
    TextNotifier::create("Blocked!", x, y);
}

std::shared_ptr<Effect> Effect::createMuzzleFlash(double x, double y, double depth) {
    return make("muzzleflare.png", 3, true, "AfterPlayer", x, y, depth);
}

std::shared_ptr<Effect> Effect::createHitNothing(double x, double y, double depth) {
    return make("hitnothing.png", 3, true, "AfterPlayer", x, y, depth);
}

std::shared_ptr<Effect> Effect::createShipDamage(double x, double y, double depth) {
    return make("shipdamaged.png", 8, false, qor::Config::defaultLayerName, x, y, depth);
}

std::shared_ptr<Effect> Effect::createSmallExplosion(double x, double y, int speed, double depth) {
    return make("smallexplode.png", speed, true, "BeforeGUI", x, y, depth);
}

std::shared_ptr<Effect> Effect::createExplosion(double x, double y, int speed, double depth) {
    return make("smoke.png", speed, true, "BeforeGUI", x, y, depth);
}

std::shared_ptr<Effect> Effect::createShrapnel(const std::string& imageName, double x, double y, double depth) {
    const auto frames = Resources::getImageArray(imageName);
    if (!frames) return nullptr;
    auto piece = create();
    start(*piece, frames, 5, false, qor::Config::defaultLayerName, x, y, depth);
    piece->dx = -1;
    // The frames loop, so without this flag the piece would drift left forever.
    piece->killWhenOffScreen = true;
    return piece;
}

std::shared_ptr<qor::game::Entity> Effect::createFlash(double x, double y, double scale, double depth) {
    auto flash = qor::game::Entity::create();
    start(*flash, Resources::getImageArray("death-flash.png"), 5, true, "BeforeGUI", x, y, depth);
    flash->scaleX = scale;
    flash->scaleY = scale;
    flash->additive = true;
    return flash;
}

void Effect::createBigExplosion(double x, double y, double depth) {
    make("redemp.png", 3, true, "BeforeGUI", x, y, depth);
}

void Effect::_update() {
    // Tests the place reached on the previous tick, before this tick's movement is added.
    if (killWhenOffScreen && !getHelper()->onScreen(true, true)) remove();
    position->x += dx;
    position->y += dy;
}

CORE_FIELDS(Effect, killWhenOffScreen)

}  // namespace objects
