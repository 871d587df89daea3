/*
 * Hands the invisible flag to the core field list for this class.
 */
#include "definitions/world/TradeLaneDefinition.h"

namespace definitions::world {

CORE_FIELDS(TradeLaneDefinition, invisible)

}  // namespace definitions::world
