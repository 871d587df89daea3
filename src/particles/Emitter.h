#pragma once
// An invisible point of the port's backdrop that puffs smoke: a "Smoke" emitter asks for a
// smoke particle every 80 ticks; a "Snow" emitter, or one without a type, does nothing.

#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace particles {

class Emitter : public qor::game::Entity {
public:
    CORE_CLASS(Emitter, "particles.Emitter", qor::game::Entity)

    static constexpr int PERIOD = 80;

    static std::shared_ptr<Emitter> create();
    void construct();

    std::string emitType;  // "Smoke" or "Snow"
    int requests = 0;      // particles asked for so far

    void _update() override;
};

}  // namespace particles
