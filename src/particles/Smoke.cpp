/*
 * Builds a drifting particle type at 0.02 frames a tick, so its 1000 ticks advance 20 frames at
 * most.
 */
#include "particles/Smoke.h"

namespace particles {

std::shared_ptr<Smoke> Smoke::create() {
    auto type = std::make_shared<Smoke>();
    type->construct();
    return type;
}

void Smoke::construct() {
    ParticleDefinition::construct();
    drift("smokepfx.png", 2, true);
}

CORE_REGISTER(Smoke) {}

}  // namespace particles
