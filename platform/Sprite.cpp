#include "platform/Sprite.h"

namespace platform {

CORE_REGISTER(Sprite) {}

}  // namespace platform
