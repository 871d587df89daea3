#pragma once
// A small call profiler: instrumented code reports calls by name with their time; once a
// period of more than a second has passed, the 20 names with the largest total time go to
// the trace output and a new period starts. Holding P holds the report back, R restarts the
// period.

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
    // Once per tick, by whoever installs the profiler; reads the platform timer and the
    // keyboard itself. A period of more than a second ends with a report, unless P is held
    // down then; R restarts the period at once, without a report.
    static void update();
    // Writes the report of the two tables to the trace output.
    static void analyse(const Table& counts, const Table& times);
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
