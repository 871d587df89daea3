#pragma once
// A debugging aid: counts the live objects of every class and writes each count with its
// change since the previous pass to the trace output. Nothing in the game calls it.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/ClassInfo.h"
#include "core/Object.h"

namespace logic {

class GCStats : public core::Object {
public:
    CORE_CLASS(GCStats, "logic.GCStats", core::Object)

    static inline int iter = 0;
    static inline std::shared_ptr<std::map<std::string, int>> nums;
    static inline std::shared_ptr<std::map<std::string, int>> oldNums;

    // How many objects of exactly this class are alive. By default the objects the engine
    // can reach are counted: the scenes on the machine's stack and all their entities.
    static inline std::function<int(const core::ClassInfo&)> liveCount;

    static void update();
    // Orders names by count, largest first.
    static int sortNames(const std::string& a, const std::string& b);

    static void reset();  // for tests
};

}  // namespace logic
