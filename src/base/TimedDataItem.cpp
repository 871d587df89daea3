/*
 * Lists the stored value and its tick as the item's core fields.
 */
#include "base/TimedDataItem.h"

namespace base {

CORE_FIELDS(TimedDataItem, data, worldTime)

}  // namespace base
