/*
 * Moves a decoy by its own decaying step on top of the base actor's update, once its delay has run
 * out.
 */
#include "battle/Flare.h"

#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"

namespace battle {

std::shared_ptr<Flare> Flare::create() {
    auto flare = std::make_shared<Flare>();
    flare->construct();
    return flare;
}

void Flare::_init() {
    if (auto frames = qor::resource::Resources::getImageArray("flare.png")) getHelper()->animate(frames);
}

void Flare::_update() {
    objects::Actor::_update();
    if (delay >= 1) {
        delay -= 1;
        return;
    }
    setX(getX() + dx);
    setY(getY() + dy);
    // After 100 ticks about 13 percent of the velocity is left.
    dx *= DRAG;
    dy *= DRAG;
    if (internalTicks > LIFE_TICKS) remove();
}

CORE_FIELDS(Flare, delay)

}  // namespace battle
