/*
 * Registers the position, picture, name and scale fields by name.
 */
#include "definitions/world/EntityDefinition.h"

namespace definitions::world {

CORE_FIELDS(EntityDefinition, x, y, imageName, name, scaleX, scaleY)

}  // namespace definitions::world
