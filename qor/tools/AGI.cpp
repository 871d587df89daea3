#include "qor/tools/AGI.h"

namespace qor::tools {

CORE_REGISTER(AGI) {}

}  // namespace qor::tools
