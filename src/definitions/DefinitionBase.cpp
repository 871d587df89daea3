/*
 * Registers the root definition class, which has no fields to list.
 */
#include "definitions/DefinitionBase.h"

namespace definitions {

CORE_REGISTER(DefinitionBase) {}

}  // namespace definitions
