#include "qor/Debug.h"

namespace qor {

CORE_REGISTER(Debug) {
#define DEBUG_COLOUR(name) b.readOnlyStaticField(#name, &Debug::name);
    DEBUG_COLOUR(COLOUR_RED)
    DEBUG_COLOUR(COLOUR_GREEN)
    DEBUG_COLOUR(COLOUR_BLUE)
    DEBUG_COLOUR(COLOUR_YELLOW)
    DEBUG_COLOUR(COLOUR_CYAN)
    DEBUG_COLOUR(COLOUR_MAGENTA)
    DEBUG_COLOUR(COLOUR_WHITE)
#undef DEBUG_COLOUR
    b.readOnlyStaticField("debugEntitys", &Debug::debugEntitys);
    b.readOnlyStaticField("screenEntitys", &Debug::screenEntitys);
    b.readOnlyStaticField("screenShape", &Debug::screenShape);
    // Every drawing entry point by name: it takes any arguments and does nothing.
    for (const char* name : {"Assert", "initialise", "initialiseScreenDebug", "clearScreenDebug", "drawRect", "drawLine",
                             "drawLines", "drawCircle", "newCircle", "newPoint", "newDebugEntity", "getDebugEntity",
                             "removeDebugEntity", "removeDebugEntityWithKey"})
        b.method(name, [](Debug&, const std::vector<core::Dynamic>&) {});
}

}  // namespace qor
