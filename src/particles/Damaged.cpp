/*
 * Builds a particle type that steps through smoke.png at 0.2 frames a tick, one frame every five
 * ticks.
 */
#include "particles/Damaged.h"

namespace particles {

std::shared_ptr<Damaged> Damaged::create() {
    auto type = std::make_shared<Damaged>();
    type->construct();
    return type;
}

void Damaged::construct() {
    ParticleDefinition::construct();
    frames("smoke.png", 20);
}

CORE_REGISTER(Damaged) {}

}  // namespace particles
