/*
 * Registers the solar-system map, which adds no fields of its own.
 */
#include "definitions/world/SolarSystemDefinition.h"

namespace definitions::world {

CORE_REGISTER(SolarSystemDefinition) {}

}  // namespace definitions::world
