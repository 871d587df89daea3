/*
 * Names the particle's number and flag fields to CORE_FIELDS, without its pointers.
 */
#include "qor/display/Particle.h"

namespace qor::display {

CORE_FIELDS(Particle, x, y, age, lifespan, dx, dy, rotation, alpha, startAlpha, endAlpha, additive, animPos, animRate,
            killAtAnimEnd)

}  // namespace qor::display
