/*
 * Spawns a burst that does all its destroying once, in _init, and then only holds its place while
 * its picture plays. A chain is a countdown handed from burst to burst: each one makes the next
 * with one less in extras and the same centre.
 */
#include "battle/FlakBullet.h"

#include "battle/Fighter.h"
#include "battle/Missile.h"
#include "core/PlainRandom.h"
#include "objects/Effect.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"

namespace battle {

std::shared_ptr<FlakBullet> FlakBullet::create() {
    auto flak = std::make_shared<FlakBullet>();
    flak->construct();
    return flak;
}

void FlakBullet::_init() {
    if (auto frames = qor::resource::Resources::getImageArray("flakbullet.png"))
        getHelper()->animateOnce(frames, 3, true);
    setLayerByName("AfterPlayer");
    setX(endX);
    setY(endY);
    destroyNearby(Missile::staticClass());
    destroyNearby(Fighter::staticClass());
}

void FlakBullet::destroyNearby(const core::ClassInfo& cls) {
    const auto scene = getScene();
    if (!scene) return;
    scene->entities->every(cls)->walk([&](const qor::game::Entity::Ptr& e) {
        // Entities already removed are skipped so that they don't explode twice; one at exactly
        // REACH survives.
        if (e->_removed || getHelper()->distanceTo(*e) >= REACH) return;
        objects::Effect::createExplosion(e->getX(), e->getY(), 3, depth);
        e->remove();
    });
}

void FlakBullet::_update() {
    // The equality test starts the next burst on a single tick count. With extras at 2, two more
    // bursts follow, carrying 1 and then 0.
    if (internalTicks == CHAIN_TICK && extras > 0) startNext();
    Munition::_update();
    setX(endX);
    setY(endY);
}

void FlakBullet::startNext() {
    auto next = create();
    next->extraX = extraX;
    next->extraY = extraY;
    next->setX(extraX + (core::PlainRandom::next() - 0.5) * CHAIN_SPREAD);
    next->setY(extraY + (core::PlainRandom::next() - 0.5) * CHAIN_SPREAD);
    next->endX = next->getX();
    next->endY = next->getY();
    next->extras = extras - 1;
}

CORE_FIELDS(FlakBullet, extras, extraX, extraY)

}  // namespace battle
