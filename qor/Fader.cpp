#include "qor/Fader.h"

namespace qor {

CORE_REGISTER(Fader) {}

}  // namespace qor
