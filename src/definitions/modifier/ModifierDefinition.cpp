/*
 * Registers the modifier base with a save list naming no fields.
 */
#include "definitions/modifier/ModifierDefinition.h"

namespace definitions::modifier {

CORE_REGISTER(ModifierDefinition) { CORE_SAVE(ModifierDefinition); }

}  // namespace definitions::modifier
