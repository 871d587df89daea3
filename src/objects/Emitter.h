#pragma once
// A particle emitter of a backdrop: smoke rising from a chimney, snow drifting down. What
// stands here is the emitter the docked scene places; its particles arrive with the heads-up
// display's particles.

#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace objects {

class Emitter : public qor::game::Entity {
public:
    CORE_CLASS(Emitter, "objects.Emitter", qor::game::Entity)

    static std::shared_ptr<Emitter> create();

    std::string emitType;  // "Smoke" or "Snow"
};

}  // namespace objects
