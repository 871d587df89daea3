#include <gtest/gtest.h>

#include "core/Trace.h"
#include "qor/tools/Performance.h"

using qor::tools::Performance;

namespace {

class PerformanceTest : public ::testing::Test {
protected:
    void SetUp() override { Performance::reset(); }
    void TearDown() override { Performance::reset(); }
};

}  // namespace

TEST_F(PerformanceTest, ReportsTotalsOfAPeriodLargestFirst) {
    core::TraceCapture trace;
    Performance::update(5000, false, false, false);  // the period starts
    Performance::addCall("draw", 3);
    Performance::addCall("draw", 3);
    Performance::addCall("draw", 4);
    Performance::addCall("tick", 20);
    Performance::update(5900, false, false, false);
    EXPECT_TRUE(trace.messages().empty());
    Performance::update(6001, false, false, false);  // more than a second: report and restart
    EXPECT_EQ(trace.messages(),
              (std::vector<std::string>{"***", "Time: 1001", "tick : 1 : 20 : 20", "draw : 3 : 10 : 3.333333333"}));
    EXPECT_TRUE(Performance::callCounts.empty());
    EXPECT_EQ(Performance::startTime, 6001);
}

TEST_F(PerformanceTest, KeysAndOptions) {
    core::TraceCapture trace;
    Performance::update(100, false, false, false);
    Performance::addCall("a", 1);
    Performance::update(200, true, true, false);  // P went down this tick and is held: no report
    Performance::update(300, false, false, true);  // R restarts without a report
    EXPECT_TRUE(trace.messages().empty());
    EXPECT_TRUE(Performance::callCounts.empty());

    Performance::ignoreStandard = true;
    Performance::addCall("standard", 5);
    Performance::addCall("special", 5, true);
    EXPECT_EQ(Performance::callCounts.count("standard"), 0u);
    EXPECT_EQ(Performance::callCounts["special"], 1);

    Performance::printHeader = false;
    Performance::analyse(Performance::callCounts, Performance::callTimes, 400);
    EXPECT_EQ(trace.messages(), (std::vector<std::string>{"special : 1 : 5 : 5"}));
}

TEST_F(PerformanceTest, OnlyTheTwentyLargestAreWrittenAndNothingWhenEmpty) {
    core::TraceCapture trace;
    Performance::analyse({}, {}, 10);
    EXPECT_TRUE(trace.messages().empty());  // not even the header
    Performance::Table counts, times;
    for (int i = 0; i < 25; ++i) {
        std::string name = std::string("f").append(std::to_string(i));
        counts[name] = 1;
        times[name] = i;
    }
    Performance::analyse(counts, times, 10);
    ASSERT_EQ(trace.messages().size(), 22u);
    EXPECT_EQ(trace.messages()[2], "f24 : 1 : 24 : 24");
    EXPECT_EQ(trace.messages().back(), "f5 : 1 : 5 : 5");
}
