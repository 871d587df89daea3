#pragma once
// The burst of a cannon ball, a bullet or a repair beam.

#include <memory>

#include "particles/ParticleDefinition.h"

namespace particles {

class BulletHit : public ParticleDefinition {
public:
    CORE_CLASS(BulletHit, "particles.BulletHit", ParticleDefinition)

    static std::shared_ptr<BulletHit> create();
    void construct();
};

}  // namespace particles
