/*
 * Registers InventoryItem, whose picture is supplied by the classes deriving from it.
 */
#include "qor/tools/InventoryItem.h"

namespace qor::tools {

CORE_REGISTER(InventoryItem) {}

}  // namespace qor::tools
