#pragma once
// A particle type of the game: frames, life, alpha, speed ranges and animation, one class
// per type. A particle made from a type lives a whole number of ticks between lifeLow and
// lifeHigh, moves by speeds drawn between their bounds, and advances animSpeed / 100 frames
// per tick. Each type is made once, on first use, and shared for the rest of the run.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "qor/flash/display/Image.h"

namespace particles {

class ParticleDefinition : public core::Object {
public:
    CORE_CLASS(ParticleDefinition, "particles.ParticleDefinition", core::Object)

    using Frames = std::vector<std::shared_ptr<qor::flash::display::Image>>;

    static std::shared_ptr<ParticleDefinition> create();
    void construct() {}

    std::function<void()> move;  // an optional movement step; no type sets one
    std::shared_ptr<Frames> images;
    int lifeLow = 99999;
    int lifeHigh = 99999;
    double startAlpha = 1.0;
    double endAlpha = 1.0;
    bool additive = false;
    double animSpeed = 0;  // frames advanced per 100 ticks
    bool killAtAnimEnd = true;
    double xSpeedLow = 0;
    double xSpeedHigh = 0;
    double ySpeedLow = 0;  // negative is upward
    double ySpeedHigh = 0;

    // The one shared instance of the type, made on first use.
    static std::shared_ptr<ParticleDefinition> accessParticleDefinition(const core::ClassInfo& type);
    template <class T> static std::shared_ptr<T> access() {
        return std::dynamic_pointer_cast<T>(accessParticleDefinition(T::staticClass()));
    }

    static std::shared_ptr<std::map<std::string, std::shared_ptr<ParticleDefinition>>> particleDefinitionInstances;
    static void reset();

protected:
    // The rising, fading drift that smoke and snow share.
    void drift(const std::string& frames, double speed, bool killAtEnd);
    void frames(const std::string& name, double speed);
};

}  // namespace particles
