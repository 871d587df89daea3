#pragma once
// What a particle system makes: frame pictures, life, opacity, speed ranges and an
// optional mover of its own. Each definition class has one shared instance, made by name.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace qor::flash::display {
class Image;
}

namespace qor::display {

class ParticleDefinition : public core::Object {
public:
    CORE_CLASS(ParticleDefinition, "qor.display.ParticleDefinition", core::Object)

    std::function<void()> move;
    std::vector<std::shared_ptr<flash::display::Image>> images;
    int lifeLow = 99999;
    int lifeHigh = 99999;
    double startAlpha = 1;
    double endAlpha = 1;
    bool additive = false;
    double animSpeed = 0;
    bool killAtAnimEnd = true;
    double xSpeedLow = 0, xSpeedHigh = 0;
    double ySpeedLow = 0, ySpeedHigh = 0;

    // The one instance of the definition class of that dotted name (none for a name the
    // registry cannot make as a definition).
    static std::shared_ptr<ParticleDefinition> accessParticleDefinition(const std::string& className);

    static std::map<std::string, std::shared_ptr<ParticleDefinition>> particleDefinitionInstances;
    static void reset() { particleDefinitionInstances.clear(); }  // for tests
};

}  // namespace qor::display
