/*
 * Builds a particle type that steps through smokesmall.png at 0.2 frames a tick, with the base
 * life, alpha and speeds.
 */
#include "particles/SmallExplosion.h"

namespace particles {

std::shared_ptr<SmallExplosion> SmallExplosion::create() {
    auto type = std::make_shared<SmallExplosion>();
    type->construct();
    return type;
}

void SmallExplosion::construct() {
    ParticleDefinition::construct();
    frames("smokesmall.png", 20);
}

CORE_REGISTER(SmallExplosion) {}

}  // namespace particles
