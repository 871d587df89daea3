/*
 * Builds emitters whose type string stays empty until someone sets it.
 */
#include "objects/Emitter.h"

namespace objects {

std::shared_ptr<Emitter> Emitter::create() {
    auto emitter = std::make_shared<Emitter>();
    emitter->construct();
    return emitter;
}

CORE_FIELDS(Emitter, emitType)

}  // namespace objects
