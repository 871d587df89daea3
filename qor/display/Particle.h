#pragma once
// One pooled particle: position, speed, age and life, opacity and its animation frame.
// A particle system owns its particles and chains each on its free or its live list.

#include <memory>

#include "core/Object.h"

namespace qor::game {
class Entity;
}

namespace qor::display {

class ParticleDef;

class Particle : public core::Object {
public:
    CORE_CLASS(Particle, "qor.display.Particle", core::Object)

    static std::shared_ptr<Particle> create() { return std::make_shared<Particle>(); }

    std::weak_ptr<game::Entity> parent;
    Particle* next = nullptr;  // the next on the list this particle is on
    ParticleDef* particleDef = nullptr;
    ParticleDef* initialDef = nullptr;
    double x = 0, y = 0;
    int age = 0;
    int lifespan = 0;  // 0: lives until its animation ends, or for ever
    double dx = 0, dy = 0;
    double rotation = 0;
    double alpha = 0;
    double startAlpha = 0, endAlpha = 0;
    bool additive = false;
    double animPos = 0;
    double animRate = 0;  // hundredths of a frame per tick
    bool killAtAnimEnd = false;
};

}  // namespace qor::display
