/*
 * Carries a shot along a line timed by its own tick count, changing depth and picture on the way,
 * and tests for a blow once. Position and depth are worked out afresh each tick from the start and
 * end values, so nothing accumulates and a changed end point shifts the whole path. The strike
 * comes after the move and so tests the ball's place on that same tick.
 */
#include "battle/CannonBall.h"

#include "battle/Ship.h"
#include "battle/parts/ItemField.h"
#include "definitions/item/ItemDefinition.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Interpolation.h"

namespace battle {

using qor::tools::Interpolation;

namespace {
const parts::ItemField DAMAGE("damage");
}

std::shared_ptr<CannonBall> CannonBall::create() {
    auto ball = std::make_shared<CannonBall>();
    ball->construct();
    return ball;
}

void CannonBall::construct() {
    frames = qor::resource::Resources::getImageArray("cannon.png");
    objects::Actor::construct();
    setLayerByName("BeforePlayer");
    if (frames && !frames->empty()) setImage(frames->front());
}

void CannonBall::_update() {
    const double t = internalTicks;
    // At tick 200 the share is 200 / 100 = 2, so a ball sent from x 0 to x 100 is tested for its
    // hit at x 200.
    setX(Interpolation::linearInterpolate(startX, endX, t / FLIGHT_TICKS));
    setY(Interpolation::linearInterpolate(startY, endY, t / FLIGHT_TICKS));
    depth = Interpolation::linearInterpolate(startDepth, endDepth, t / DEPTH_TICKS);
    if (frames && !frames->empty()) {
        const double last = static_cast<double>(frames->size() - 1);
        // With 31 pictures last is 30, and tick 150 shows index 15.
        setImage((*frames)[static_cast<std::size_t>(Interpolation::linearInterpolateLock(0, last, t / LIFE_TICKS))]);
    }
    if (internalTicks > LIFE_TICKS) remove();
    if (internalTicks == HIT_TICK && hits) strike();
    objects::Actor::_update();
}

void CannonBall::strike() {
    // Only a ship takes the blow; any other target is passed by.
    const auto ship = std::dynamic_pointer_cast<Ship>(target);
    if (!ship || !ship->pixelCheck(getX(), getY())) return;
    ship->damage(DAMAGE.read(definition.get()));
    getHelper()->spawnParticle();
    remove();
}

CORE_FIELDS(CannonBall, startX, endX, startY, endY, startDepth, endDepth, hits, target, definition)

}  // namespace battle
