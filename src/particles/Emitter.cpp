/*
 * Requests a particle through the entity's helper whenever internalTicks is a multiple of PERIOD,
 * but only after emitType, which construct() leaves empty, has been set to "Smoke".
 */
#include "particles/Emitter.h"

#include "qor/game/EntityHelper.h"

namespace particles {

std::shared_ptr<Emitter> Emitter::create() {
    auto emitter = std::make_shared<Emitter>();
    emitter->construct();
    return emitter;
}

void Emitter::construct() {
    qor::game::Entity::construct();
    setLayerByName("DockFog");
    emitType.clear();
}

void Emitter::_update() {
    if (emitType != "Smoke" || internalTicks % PERIOD != 0) return;
    getHelper()->spawnParticle();
    ++requests;
}

CORE_FIELDS(Emitter, emitType, requests)

}  // namespace particles
