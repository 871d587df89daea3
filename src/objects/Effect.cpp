#include "objects/Effect.h"

#include "core/StaticReset.h"
#include "objects/TextNotifier.h"
#include "platform/Lib.h"

namespace objects {

int Effect::lastBlocked = -Effect::MIN_BLOCKED_MS - 1;
CORE_RESET(Effect::reset);

void Effect::reset() { lastBlocked = -MIN_BLOCKED_MS - 1; }

void Effect::createBlocked(double x, double y) {
    const int now = platform::Lib::getTimer();
    if (now - lastBlocked <= MIN_BLOCKED_MS) return;
    lastBlocked = now;
    TextNotifier::create("Blocked!", x, y);
}

}  // namespace objects
