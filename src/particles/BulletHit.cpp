/*
 * Builds a particle type that steps through smallexplode.png at 0.4 frames a tick, keeping the
 * base life and speeds.
 */
#include "particles/BulletHit.h"

namespace particles {

std::shared_ptr<BulletHit> BulletHit::create() {
    auto type = std::make_shared<BulletHit>();
    type->construct();
    return type;
}

void BulletHit::construct() {
    ParticleDefinition::construct();
    frames("smallexplode.png", 40);
}

CORE_REGISTER(BulletHit) {}

}  // namespace particles
