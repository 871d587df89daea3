/*
 * Moves a progress value each tick and turns it into the entity's opacity and offset. update
 * derives fadingTime, between 0 and 1, from the progress and this element's stagger, and slide
 * uses it to place the entity relative to a rest position captured on its first call.
 */
#include "qor/plugins/Transition.h"

#include "qor/game/Entity.h"
#include "qor/tools/Interpolation.h"

namespace qor::plugins {

using tools::Interpolation;

std::shared_ptr<Transition> Transition::create() {
    auto t = std::make_shared<Transition>();
    t->construct();
    return t;
}

void Transition::construct() {
    fading = 0;
    fadingDirection = 0;
    fadingSpeed = 0.035;
    fadingTime = 0;
    slideInitialX = slideInitialY = NOT_CAPTURED;
    removeWhenDone = false;
    ignoreSoftPause = false;
}

void Transition::update() {
    const auto owner = entity();
    if (!owner) return;
    if (delay > 0) delay -= 1;
    else if (fadingDirection == 1) fading += fadingSpeed;
    else fading -= fadingSpeed;
    // With maxOffset 4 and speed 0.035 the cap is 1.14, so an element with fadingOffset 4 still
    // gets to 1.14 - 0.14 = 1.
    if (fading - maxOffset * fadingSpeed > 1) fading = maxOffset * fadingSpeed + 1;
    fadingTime = Interpolation::lockValue(fading - fadingOffset * fadingSpeed, 0, 1);
    // Comparing with exactly 0 works because the clamp returns its bound. The local owner pointer
    // keeps the entity alive for the lines after remove.
    if (fadingDirection == -1 && fadingKill && fadingTime == 0) owner->remove();
    if (fadingAlpha) owner->setAlphaRec(fadingTime);
    if (fadingSlide) slide(*owner);
}

void Transition::slide(game::Entity& owner) {
    const auto holder = owner.parent.lock();
    if (slideInitialX < -100000) {
        slideInitialX = holder ? owner.childOffsetX : owner.position->x;
        slideInitialY = holder ? owner.childOffsetY : owner.position->y;
    }
    // With slide_dx 200 the entity starts at rest + 200 and the offset shrinks to 0; with
    // slide_reverse it leaves towards rest - 200.
    double dx = Interpolation::squareSquareInterpolateLock(slide_dx, 0, fadingTime);
    double dy = Interpolation::squareSquareInterpolateLock(slide_dy, 0, fadingTime);
    if (slide_reverse && fadingDirection == -1) {
        dx = -dx;
        dy = -dy;
    }
    if (holder) {
        owner.childOffsetX = slideInitialX + dx;
        owner.childOffsetY = slideInitialY + dy;
    } else {
        owner.position->x = slideInitialX + dx;
        owner.position->y = slideInitialY + dy;
    }
}

CORE_FIELDS(Transition, fading, fadingSpeed, fadingDirection, fadingOffset, fadingAlpha, fadingKill, fadingTime,
            fadingSlide, slide_dx, slide_dy, slideInitialX, slideInitialY, slide_reverse, maxOffset, delay)

}  // namespace qor::plugins
