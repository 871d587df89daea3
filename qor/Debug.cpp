/*
 * Publishes Debug to the class registry by name: colour constants and shared statics as read-only
 * fields, static methods as callable entries. Each entry points at a member in the header, so
 * renaming one there breaks the build here.
 */
#include "qor/Debug.h"

#include "qor/game/Entity.h"

namespace qor {

CORE_REGISTER(Debug) {
// The # operator turns the member's own name into the registered string, so the two cannot drift
// apart.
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
    b.method("Assert", &Debug::Assert);
    b.method("initialise", &Debug::initialise);
    b.method("initialiseScreenDebug", &Debug::initialiseScreenDebug);
    b.method("clearScreenDebug", &Debug::clearScreenDebug);
    b.method("drawRect", &Debug::drawRect);
    b.method("drawLine", &Debug::drawLine);
    // A function pointer carries no default arguments, so the header's trailing defaults are given
    // again here and for drawCircle; change both places together.
    b.method("drawLines", &Debug::drawLines, 0.0, 0.0);
    b.method("drawCircle", &Debug::drawCircle, Debug::COLOUR_WHITE, 1.0);
    b.method("newCircle", &Debug::newCircle);
    b.method("newPoint", &Debug::newPoint);
    b.method("newDebugEntity", &Debug::newDebugEntity);
    b.method("getDebugEntity", &Debug::getDebugEntity);
    b.method("removeDebugEntity", &Debug::removeDebugEntity);
    b.method("removeDebugEntityWithKey", &Debug::removeDebugEntityWithKey);
}

}  // namespace qor
