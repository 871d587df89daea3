#pragma once
// The facade for usage statistics and developer traces. The game calls it at fixed points
// (battle results, quest advances, loading); this build records and sends nothing.
// generateKey is the one working operation.

#include <string>
#include <utility>
#include <vector>

#include "core/Object.h"

namespace qor::tools {

class Logging : public core::Object {
public:
    CORE_CLASS(Logging, "qor.tools.Logging", core::Object)

    // Name and value pairs; the pair named "event" names the event.
    using Event = std::vector<std::pair<std::string, std::string>>;

    static void update() {}
    static void doLog(const Event&) {}
    static void flashTrace(const std::string&) {}
    // Letters and the digits 1 to 9 (no 0), each drawn with Random::randInt.
    static std::string generateKey(int length);
};

}  // namespace qor::tools
