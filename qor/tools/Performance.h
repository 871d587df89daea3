#pragma once
// A small call profiler: instrumented code reports calls by name with their time; once a
// period of more than a second has passed, the 20 names with the largest total time go to
// the trace output and a new period starts. P forces a report, R restarts the period.

#include <map>
#include <string>

#include "core/Object.h"

namespace qor::tools {

class CallFunc;

class Performance : public core::Object {
public:
    CORE_CLASS(Performance, "qor.tools.Performance", core::Object)

    using Table = std::map<std::string, int>;

    static void addCall(const std::string& name, int time, bool nonStandard = false);
    // Once per tick, with the platform timer and the state of the P and R keys this tick
    // (hit: went down this tick; down: held this tick).
    static void update(int nowMs, bool pHit, bool pDown, bool rHit);
    static void analyse(const Table& counts, const Table& times, int nowMs);
    // Descending by total time.
    static int doSort(const CallFunc& a, const CallFunc& b);

    static int startTime;  // 0: not started
    static Table callCounts;
    static Table callTimes;
    static bool ignoreStandard;
    static bool printHeader;
    static void reset();  // for tests
};

}  // namespace qor::tools
