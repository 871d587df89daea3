/*
 * Counts ticks and, every frameDelay of them, moves curFrame on and shows the matching image on
 * the entity. The entity is held weakly, so an animator that outlives it does nothing. Ping-pong
 * is handled first and ignores direction, killWhenDone and pauseWhenDone.
 */
#include "qor/game/EntityAnimator.h"

#include "qor/game/Entity.h"
#include "qor/game/Scene.h"
#include "qor/tools/Random.h"

namespace qor::game {

std::shared_ptr<EntityAnimator> EntityAnimator::create() {
    auto a = std::make_shared<EntityAnimator>();
    a->construct();
    return a;
}

void EntityAnimator::construct() {
    // The start is usually past the last frame, so set curFrame before using killWhenDone or
    // pauseWhenDone, or the first step already counts as the end.
    curFrame = tools::Random::randInt(0, 100000);
    direction = 1;
}

void EntityAnimator::update() {
    const auto e = entity.lock();
    if (!e) return;
    // Entity's update holds back only for a soft pause; this test also stops the animation in a
    // full pause.
    if (!e->updateDespitePaused && e->scenePaused()) return;
    frameProgress += 1;
    const int n = frames ? static_cast<int>(frames->size()) : 0;
    if (pingPong) {
        if (frameProgress >= frameDelay) {
            frameProgress = 0;
            curFrame += 1;
        }
        if (n == 0) return;
        if (n == 1) {
            // A bounce needs two frames; one frame simply stays on screen.
            e->setImage((*frames)[0]);
            return;
        }
        // With 4 frames the period is 6 and the frames run 0, 1, 2, 3, 2, 1: i = 4 gives 8 - 4 - 2
        // = 2.
        const int period = 2 * n - 2;
        const int i = curFrame % period;
        e->setImage((*frames)[static_cast<std::size_t>(i < n ? i : 2 * n - i - 2)]);
        return;
    }
    if (frameProgress >= frameDelay) {
        frameProgress = 0;
        curFrame += direction;
        // Playing backwards, -1 wraps to the last frame.
        if (curFrame < 0) curFrame += n;
        if (killWhenDone) {
            if (curFrame >= n) e->remove();
        } else if (pauseWhenDone) {
            done = curFrame + 1 == n;
            if (curFrame >= n) curFrame = n - 1;
        }
    }
    if (n > 0 && curFrame >= 0) e->setImage((*frames)[static_cast<std::size_t>(curFrame % n)]);
}

CORE_REGISTER(EntityAnimator) {
    b.field("entity", &EntityAnimator::entity);
    b.field("frames", &EntityAnimator::frames);
    b.field("frameDelay", &EntityAnimator::frameDelay);
    b.field("curFrame", &EntityAnimator::curFrame);
    b.field("frameProgress", &EntityAnimator::frameProgress);
    b.field("killWhenDone", &EntityAnimator::killWhenDone);
    b.field("pingPong", &EntityAnimator::pingPong);
    b.field("pauseWhenDone", &EntityAnimator::pauseWhenDone);
    b.field("done", &EntityAnimator::done);
    b.field("direction", &EntityAnimator::direction);
    b.method("update", &EntityAnimator::update);
}

}  // namespace qor::game
