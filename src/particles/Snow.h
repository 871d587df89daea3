#pragma once
// Snow falling past the port: the smoke frames drifting up and fading over 1000 ticks, looping.

#include <memory>

#include "particles/ParticleDefinition.h"

namespace particles {

class Snow : public ParticleDefinition {
public:
    CORE_CLASS(Snow, "particles.Snow", ParticleDefinition)

    static std::shared_ptr<Snow> create();
    void construct();
};

}  // namespace particles
