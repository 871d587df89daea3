#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClassInfo.h"
#include "core/Object.h"
#include "core/Trace.h"
#include "logic/DebugTools.h"
#include "logic/GCStatClasses.h"
#include "logic/GCStats.h"
#include "qor/Debug.h"

namespace {

TEST(Debug, EveryEntryPointIsAcceptedAndInert) {
    qor::Debug::Assert(false, "never raised");
    qor::Debug::drawLines("x", 1, 2, 3.0, {}, true);
    qor::Debug::drawCircle("x", 1, 2, 3);
    EXPECT_EQ(qor::Debug::newDebugEntity("k"), nullptr);
    EXPECT_EQ(qor::Debug::getDebugEntity("k"), nullptr);
    auto debug = core::Registry::make("qor.Debug");
    ASSERT_TRUE(debug);
    EXPECT_EQ(core::getField(*debug, "COLOUR_CYAN").asInt(), 65535);
    EXPECT_TRUE(core::getField(*debug, "drawRect").call({core::Dynamic(1)}).isNull());
}

TEST(DebugTools, TheCallStackTraceEndsWithTheEmptyText) {
    core::TraceCapture trace;
    logic::DebugTools::traceCallStack();
    EXPECT_EQ(trace.messages(), std::vector<std::string>{""});
    logic::DebugTools::callStack = [] {
        return std::vector<logic::DebugTools::StackEntry>{{"Machine.handleTimer", 12}, {"Scene.update", 40}};
    };
    core::TraceCapture stacked;
    logic::DebugTools::traceCallStack();
    logic::DebugTools::callStack = nullptr;
    ASSERT_EQ(stacked.messages().size(), 3u);
    EXPECT_EQ(stacked.messages()[2], "");
}

TEST(GCStats, CountsAndChangesPerClass) {
    logic::GCStats::reset();
    const auto names = logic::GCStatClasses::getClassNames();
    const auto classes = logic::GCStatClasses::getClasses();
    ASSERT_EQ(names.size(), classes.size());
    EXPECT_EQ(names.back(), "Hash");
    int live = 2;
    logic::GCStats::liveCount = [&](const core::ClassInfo& c) { return c.name() == "qor.game.Entity" ? live : 0; };
    core::TraceCapture first;
    logic::GCStats::update();
    EXPECT_EQ(first.messages().front(), "iter: 1");
    EXPECT_EQ(first.messages()[1], "working...");
    EXPECT_TRUE(first.contains("Entity,2,0"));
    live = 5;
    core::TraceCapture second;
    logic::GCStats::update();
    EXPECT_TRUE(second.contains("Entity,5,3"));
    live = 3;
    core::TraceCapture third;
    logic::GCStats::update();
    EXPECT_TRUE(third.contains("Entity,3,-2"));
    logic::GCStats::reset();
}

}  // namespace
