/*
 * Keeps one shared instance per particle type in a map keyed by class name, and offers the set-up
 * helpers that the types call from construct().
 */
#include "particles/ParticleDefinition.h"

#include "core/StaticReset.h"
#include "qor/resource/Resources.h"

namespace particles {

std::shared_ptr<std::map<std::string, std::shared_ptr<ParticleDefinition>>>
    ParticleDefinition::particleDefinitionInstances;
CORE_RESET(ParticleDefinition::reset);

// Drops the whole map; instances still held elsewhere live on, and the next access builds a new
// map with new instances.
void ParticleDefinition::reset() { particleDefinitionInstances.reset(); }

std::shared_ptr<ParticleDefinition> ParticleDefinition::create() { return std::make_shared<ParticleDefinition>(); }

std::shared_ptr<ParticleDefinition> ParticleDefinition::accessParticleDefinition(const core::ClassInfo& type) {
    if (!particleDefinitionInstances)
        particleDefinitionInstances = std::make_shared<std::map<std::string, std::shared_ptr<ParticleDefinition>>>();
    // Indexing inserts a null entry for a new name, and the reference lets the next line fill it
    // in place. If the cast yields null, the entry stays null and the next access tries again.
    auto& entry = (*particleDefinitionInstances)[type.name()];
    if (!entry) entry = std::dynamic_pointer_cast<ParticleDefinition>(type.make());
    return entry;
}

void ParticleDefinition::frames(const std::string& name, double speed) {
    images = qor::resource::Resources::getImageArray(name);
    animSpeed = speed;
    additive = false;
}

void ParticleDefinition::drift(const std::string& name, double speed, bool killAtEnd) {
    frames(name, speed);
    lifeLow = 1000;
    lifeHigh = 1000;
    endAlpha = 0;
    xSpeedLow = -0.1;
    xSpeedHigh = 0.1;
    ySpeedLow = -0.5;
    ySpeedHigh = -0.3;
    killAtAnimEnd = killAtEnd;
}

CORE_FIELDS(ParticleDefinition, images, lifeLow, lifeHigh, startAlpha, endAlpha, additive, animSpeed, killAtAnimEnd,
            xSpeedLow, xSpeedHigh, ySpeedLow, ySpeedHigh)

}  // namespace particles
