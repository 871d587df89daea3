#pragma once
// Smoke from the port's chimneys: rising and fading over 1000 ticks.

#include <memory>

#include "particles/ParticleDefinition.h"

namespace particles {

class Smoke : public ParticleDefinition {
public:
    CORE_CLASS(Smoke, "particles.Smoke", ParticleDefinition)

    static std::shared_ptr<Smoke> create();
    void construct();
};

}  // namespace particles
