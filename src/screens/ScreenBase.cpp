#include "screens/ScreenBase.h"

namespace screens {

CORE_REGISTER(ScreenBase) {}

}  // namespace screens
