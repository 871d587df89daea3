#include "qor/GLDisplay.h"

namespace qor {

CORE_REGISTER(GLDisplay) {}

}  // namespace qor
