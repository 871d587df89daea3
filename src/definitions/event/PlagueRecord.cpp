/*
 * Makes the record's six fields known by name to the object system.
 */
#include "definitions/event/PlagueRecord.h"

#include "definitions/world/DockLocationDefinition.h"

namespace definitions::event {

CORE_FIELDS(PlagueRecord, dock, commodityShortName, bought, sold, age, marked)

}  // namespace definitions::event
