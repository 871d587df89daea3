/*
 * Builds a particle type that steps through muzzleflare.png at 0.4 frames a tick, with the base
 * life, alpha and speeds.
 */
#include "particles/MuzzleFlash.h"

namespace particles {

std::shared_ptr<MuzzleFlash> MuzzleFlash::create() {
    auto type = std::make_shared<MuzzleFlash>();
    type->construct();
    return type;
}

void MuzzleFlash::construct() {
    ParticleDefinition::construct();
    frames("muzzleflare.png", 40);
}

CORE_REGISTER(MuzzleFlash) {}

}  // namespace particles
