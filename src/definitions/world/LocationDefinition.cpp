/*
 * Registers number, the one field this class adds to an entity.
 */
#include "definitions/world/LocationDefinition.h"

namespace definitions::world {

CORE_FIELDS(LocationDefinition, number)

}  // namespace definitions::world
