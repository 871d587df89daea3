/*
 * Lists the report row's three fields for the engine's class registry.
 */
#include "qor/tools/CallFunc.h"

namespace qor::tools {

CORE_FIELDS(CallFunc, name, calls, time)

}  // namespace qor::tools
