#pragma once
// The small smoke puffs of a damaged ship.

#include <memory>

#include "particles/ParticleDefinition.h"

namespace particles {

class SmallExplosion : public ParticleDefinition {
public:
    CORE_CLASS(SmallExplosion, "particles.SmallExplosion", ParticleDefinition)

    static std::shared_ptr<SmallExplosion> create();
    void construct();
};

}  // namespace particles
