#pragma once
// A debugging aid: counts the live objects of every class and writes each count with its
// change since the previous pass to the trace output. Nothing in the game calls it. The
// counts are the class registry's own, kept as objects are made and freed.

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

    static void update();
    // Orders names by count, largest first.
    static int sortNames(const std::string& a, const std::string& b);

    static void reset();  // for tests
};

}  // namespace logic
