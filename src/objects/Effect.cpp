#include "objects/Effect.h"

#include "core/StaticReset.h"
#include "objects/TextNotifier.h"
#include "platform/Lib.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"

namespace objects {

int Effect::lastBlocked = -Effect::MIN_BLOCKED_MS - 1;
CORE_RESET(Effect::reset);

void Effect::reset() { lastBlocked = -MIN_BLOCKED_MS - 1; }

void Effect::createBlocked(double x, double y) {
    const int now = platform::Lib::getTimer();
    if (now - lastBlocked <= MIN_BLOCKED_MS) return;
    lastBlocked = now;
    TextNotifier::create("Blocked!", x, y);
}

void Effect::createExplosion(double x, double y, int frameDelay, double depth) {
    auto puff = qor::game::Entity::create();
    puff->position->x = x;
    puff->position->y = y;
    puff->setLayerByName(depth < 0.8 ? "BeforePlayer" : "BeforeGUI");
    const auto frames = qor::resource::Resources::getImageArray("smoke.png");
    if (frames && !frames->empty()) puff->getHelper()->animateOnce(frames, frameDelay, true);
    else puff->remove();
}

void Effect::createFlash(double x, double y, double scale, double depth) {
    auto flash = qor::game::Entity::create();
    flash->position->x = x;
    flash->position->y = y;
    flash->scaleX = flash->scaleY = scale;
    flash->additive = true;
    flash->setLayerByName(depth < 0.8 ? "BeforePlayer" : "BeforeGUI");
    flash->getHelper()->animateOnce(qor::resource::Resources::getImageArray("death-flash.png"), 3, true);
}

void Effect::createMuzzleFlash(double x, double y, double depth) { createExplosion(x, y, 1, depth); }

void Effect::createHitNothing(double x, double y, double depth) { createExplosion(x, y, 1, depth); }

void Effect::createSmallExplosion(double x, double y, int speed, double depth) { createExplosion(x, y, speed, depth); }

void Effect::createBigExplosion(double x, double y, double depth) {
    createExplosion(x, y, 3, depth);
    createFlash(x, y, 1.0, depth);
}

}  // namespace objects
