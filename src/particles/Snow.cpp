/*
 * Builds a drifting particle type at 0.2 frames a tick that may outlive one run of its frames.
 */
#include "particles/Snow.h"

namespace particles {

std::shared_ptr<Snow> Snow::create() {
    auto type = std::make_shared<Snow>();
    type->construct();
    return type;
}

void Snow::construct() {
    ParticleDefinition::construct();
    drift("smoke.png", 20, false);
}

CORE_REGISTER(Snow) {}

}  // namespace particles
