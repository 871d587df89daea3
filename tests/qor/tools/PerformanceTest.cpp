/*
 * Checks a profiler that sums calls and times by name and, once more than a second has passed,
 * reports the largest totals and starts a new period. Time comes from a virtual clock and keys
 * from injected events, so a test controls each tick. The profiler and the input manager keep
 * static state, which the fixture resets after each test.
 */
#include <gtest/gtest.h>

#include "core/Trace.h"
#include "qor/InputManager.h"
#include "qor/tools/Performance.h"
#include "support/HeadlessPlatform.h"

using qor::InputManager;
using qor::tools::Performance;

namespace {

class PerformanceTest : public ::testing::Test {
protected:
    void TearDown() override {
        Performance::reset();
        InputManager::reset();
    }
    // One tick: the keyboard takes its snapshot, the virtual clock moves on, the profiler steps.
    static void tick(int timerEvents = 1) {
        InputManager::keyboard->cycle();
        // A timer event is worth 10 ms, so tick(100) moves the clock on by one second.
        support::HeadlessPlatform::advance(timerEvents);
        Performance::update();
    }
    support::HeadlessPlatform platform;
    core::TraceCapture trace;
};

}  // namespace

TEST_F(PerformanceTest, ReportsTotalsOfAPeriodLargestFirst) {
    tick();  // 10 ms: the period starts
    Performance::addCall("draw", 3);
    Performance::addCall("draw", 3);
    Performance::addCall("draw", 4);
    Performance::addCall("tick", 20);
    tick(100);  // 1010 ms: exactly one second, not more
    EXPECT_TRUE(trace.messages().empty());
    tick();  // more than a second: report and restart
    // The columns are name, calls, total and average: draw has 3 calls and a total of 10. The
    // period ran from 10 to 1020 ms.
    EXPECT_EQ(trace.messages(),
              (std::vector<std::string>{"***", "Time: 1010", "tick : 1 : 20 : 20", "draw : 3 : 10 : 3.333333333"}));
    EXPECT_TRUE(Performance::callCounts.empty());
    EXPECT_TRUE(Performance::callTimes.empty());
    EXPECT_EQ(Performance::startTime, 1020);
}

TEST_F(PerformanceTest, PHeldHoldsTheReportBackAndRRestartsWithoutOne) {
    tick();
    Performance::addCall("a", 1);
    InputManager::keyboard->HandleKeyDown('P');
    tick();  // P pressed alone: no report
    // The clock reaches 1030 ms, 1020 after the start, so the period is over and its figures are
    // cleared.
    tick(101);  // the period ends with P held: dropped unreported
    EXPECT_TRUE(trace.messages().empty());
    EXPECT_TRUE(Performance::callCounts.empty());
    EXPECT_EQ(Performance::startTime, 1030);

    InputManager::keyboard->HandleKeyUp('P');
    Performance::addCall("b", 2);
    InputManager::keyboard->HandleKeyDown('R');
    // Only 10 ms have passed since the restart, so it is R that ends this period.
    tick();
    EXPECT_TRUE(trace.messages().empty());
    EXPECT_TRUE(Performance::callCounts.empty());
    EXPECT_EQ(Performance::startTime, 1040);

    InputManager::keyboard->HandleKeyUp('R');
    Performance::addCall("c", 5);
    tick(101);
    EXPECT_EQ(trace.messages(), (std::vector<std::string>{"***", "Time: 1010", "c : 1 : 5 : 5"}));
}

TEST_F(PerformanceTest, OnlyNonStandardCallsWhenAskedAndRowsWithoutHeader) {
    Performance::ignoreStandard = true;
    // Without the third argument a call counts as standard and, with ignoreStandard set, enters
    // neither table.
    Performance::addCall("standard", 5);
    Performance::addCall("special", 5, true);
    EXPECT_EQ(Performance::callCounts.count("standard"), 0u);
    EXPECT_EQ(Performance::callTimes.count("standard"), 0u);
    EXPECT_EQ(Performance::callCounts["special"], 1);

    Performance::printHeader = false;
    Performance::analyse(Performance::callCounts, Performance::callTimes);
    EXPECT_EQ(trace.messages(), (std::vector<std::string>{"special : 1 : 5 : 5"}));
}

TEST_F(PerformanceTest, OnlyTheTwentyLargestAreWrittenAndNothingWhenEmpty) {
    Performance::analyse({}, {});
    EXPECT_TRUE(trace.messages().empty());  // not even the header
    Performance::Table counts, times;
    for (int i = 0; i < 25; ++i) {
        std::string name = std::string("f").append(std::to_string(i));
        counts[name] = 1;
        times[name] = i;
    }
    Performance::analyse(counts, times);
    // Two header lines and twenty rows; totals run from 24 down to 5, so f0 to f4 are left out.
    ASSERT_EQ(trace.messages().size(), 22u);
    EXPECT_EQ(trace.messages()[2], "f24 : 1 : 24 : 24");
    EXPECT_EQ(trace.messages().back(), "f5 : 1 : 5 : 5");
}
