/*
 * Registers the planet class with no fields of its own.
 */
#include "definitions/world/PlanetDefinition.h"

namespace definitions::world {

CORE_REGISTER(PlanetDefinition) {}

}  // namespace definitions::world
