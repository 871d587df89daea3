/*
 * Draws a beam between two points by moving, stretching and turning one picture each tick, so its
 * maker only has to write the start and end, and it removes itself by its own tick count.
 */
#include "battle/RepairBeam.h"

#include <cmath>
#include <numbers>

#include "battle/Ship.h"
#include "core/PlainRandom.h"
#include "qor/resource/Resources.h"

namespace battle {

namespace {
constexpr int FRAME_TICKS = 5;
constexpr double BEAM_FLICKER_BASE = 0.8, BEAM_FLICKER = 0.2;
}  // namespace

std::shared_ptr<RepairBeam> RepairBeam::create() {
    auto beam = std::make_shared<RepairBeam>();
    beam->construct();
    return beam;
}

void RepairBeam::construct() {
    muzzleScale = 1.0;
    objects::Actor::construct();
    setLayerByName("BeforePlayer");
}

void RepairBeam::_init() {
    anim = qor::resource::Resources::getImageArray("repairbeam.png");
    if (anim) setImage(anim->front());
}

void RepairBeam::_update() {
    setX((startX + endX) / 2);
    setY((startY + endY) / 2);
    const double ddx = endX - startX, ddy = endY - startY;
    const double length = std::sqrt(ddx * ddx + ddy * ddy);
    scaleX = 1;
    const double h = getHeight();
    // The picture's height runs along the beam: a length of 150 over a height of 50 gives 3.
    scaleY = h > 0 ? length / h : 0;
    // atan2 gives 0 for a beam pointing right, so the added 90 turns an upright picture onto it.
    rotation = std::atan2(ddy, ddx) * 180 / std::numbers::pi + 90;
    setAlpha(BEAM_FLICKER_BASE + BEAM_FLICKER * core::PlainRandom::next());
    if (anim) setImage((*anim)[static_cast<std::size_t>(internalTicks / FRAME_TICKS) % anim->size()]);
    if (internalTicks > LIFE_TICKS) remove();
}

CORE_FIELDS(RepairBeam, startX, startY, endX, endY, muzzle, bay, muzzleScale, damage, target)

}  // namespace battle
