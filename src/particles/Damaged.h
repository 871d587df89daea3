#pragma once
// Smoke of a torpedo in flight.

#include <memory>

#include "particles/ParticleDefinition.h"

namespace particles {

class Damaged : public ParticleDefinition {
public:
    CORE_CLASS(Damaged, "particles.Damaged", ParticleDefinition)

    static std::shared_ptr<Damaged> create();
    void construct();
};

}  // namespace particles
