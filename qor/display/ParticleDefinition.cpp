/*
 * Keeps one shared definition per class name: the first request makes it through the registry,
 * later ones find it in the map until reset clears it.
 */
#include "qor/display/ParticleDefinition.h"

#include "core/StaticReset.h"

namespace qor::display {

std::map<std::string, std::shared_ptr<ParticleDefinition>> ParticleDefinition::particleDefinitionInstances;
CORE_RESET(ParticleDefinition::reset);

std::shared_ptr<ParticleDefinition> ParticleDefinition::accessParticleDefinition(const std::string& className) {
    auto it = particleDefinitionInstances.find(className);
    if (it != particleDefinitionInstances.end()) return it->second;
    auto made = std::dynamic_pointer_cast<ParticleDefinition>(core::Registry::make(className));
    // A failed make is not stored, so the next call for that name asks the registry again.
    if (made) particleDefinitionInstances[className] = made;
    return made;
}

CORE_FIELDS(ParticleDefinition, lifeLow, lifeHigh, startAlpha, endAlpha, additive, animSpeed, killAtAnimEnd, xSpeedLow,
            xSpeedHigh, ySpeedLow, ySpeedHigh)

}  // namespace qor::display
