/*
 * Spawns a piece near a given point with a random animation, size and velocity, then moves it by
 * that fixed velocity on each update until it is off screen. All the randomness is spent in
 * construct; _update only adds dx and dy.
 */
#include "battle/Shrapnel.h"

#include <cmath>
#include <iterator>

#include "core/PlainRandom.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Random.h"

namespace battle {

namespace {
constexpr double SPREAD_X = 10, SPREAD_Y = 25, SPEED = 2;
double signedRandom() { return 2 * core::PlainRandom::next() - 1; }
}  // namespace

std::shared_ptr<Shrapnel> Shrapnel::create(const qor::tools::Point& at, const std::string& layerName) {
    auto piece = std::make_shared<Shrapnel>();
    piece->construct(at, layerName);
    return piece;
}

void Shrapnel::construct(const qor::tools::Point& at, const std::string& layerName) {
    Entity::construct();
    // The same two numbers set both the starting offset and the velocity, so a piece flies away
    // from the centre.
    const double rx = signedRandom(), ry = signedRandom();
    position->setValues(at.x + rx * SPREAD_X, at.y + ry * SPREAD_Y);
    // The scale lies between -1 and 1; a negative one flips the picture on both axes.
    scaleX = signedRandom();
    scaleY = scaleX;
    const int pick = qor::tools::Random::randInt2(static_cast<int>(std::size(ANIMATIONS)));
    if (const auto frames = qor::resource::Resources::getImageArray(ANIMATIONS[pick])) getHelper()->animate(frames);
    setLayerByName(layerName);
    dx = rx * SPEED;
    dy = ry * SPEED;
    // Redraws a velocity that is too slow: rx 0.1 and ry -0.1 give 0.2 + 0.2 = 0.4, below 0.5. The
    // new direction no longer depends on the offset.
    while (std::abs(dx) + std::abs(dy) < MIN_SPEED) {
        dx = 2 * (core::PlainRandom::next() - 0.5);
        dy = 2 * (core::PlainRandom::next() - 0.5);
    }
}

void Shrapnel::_update() {
    position->x += dx;
    position->y += dy;
    if (!getHelper()->isOnScreen()) remove();
}

CORE_REGISTER(Shrapnel) {}

}  // namespace battle
