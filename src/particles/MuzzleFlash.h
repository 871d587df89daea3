/*
 * Declares a particle type whose create() also runs construct(), so the instance returned already
 * has its frames.
 */
#pragma once
// A gun's flash.

#include <memory>

#include "particles/ParticleDefinition.h"

namespace particles {

class MuzzleFlash : public ParticleDefinition {
public:
    CORE_CLASS(MuzzleFlash, "particles.MuzzleFlash", ParticleDefinition)

    static std::shared_ptr<MuzzleFlash> create();
    void construct();
};

}  // namespace particles
