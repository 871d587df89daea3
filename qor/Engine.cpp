/*
 * Hands the whole reset to the core's list of registered resets.
 */
#include "qor/Engine.h"

#include "core/StaticReset.h"

namespace qor {

void Engine::reset() { core::StaticReset::runAll(); }

}  // namespace qor
