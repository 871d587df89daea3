/*
 * Lists the two stage sizes as fields for the class system.
 */
#include "platform/Stage.h"

namespace platform {

CORE_FIELDS(Stage, stageWidth, stageHeight)

}  // namespace platform
