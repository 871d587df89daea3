/*
 * Checks the debugging aids: the drawing and assertion calls that do nothing, the call stack
 * trace, and the count of live objects by class. Traced text is caught by a TraceCapture made just
 * before the call under test. The stack source and the counts of the last pass are static, so the
 * tests that use them clear them at the end.
 */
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
#include "qor/game/Entity.h"

namespace {

// The false assertion must come back without raising. Making the class by name and calling
// drawRect through its field shows that reflection reaches it too, with null as the result.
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
    // Two entries give three messages, the empty text last; without a source the empty text comes
    // alone.
    logic::DebugTools::callStack = [] {
        return std::vector<logic::DebugTools::StackEntry>{{"Machine.handleTimer", 12}, {"Scene.update", 40}};
    };
    core::TraceCapture stacked;
    logic::DebugTools::traceCallStack();
    logic::DebugTools::callStack = nullptr;
    ASSERT_EQ(stacked.messages().size(), 3u);
    EXPECT_EQ(stacked.messages()[2], "");
}

TEST(GCStats, CountsTheLiveObjectsOfEachClassAndTheirChange) {
    logic::GCStats::reset();
    const auto names = logic::GCStatClasses::getClassNames();
    const auto classes = logic::GCStatClasses::getClasses();
    ASSERT_EQ(names.size(), classes.size());
    EXPECT_EQ(names.back(), "Hash");
    const auto line = [](int count, int change) {
        return "Entity," + std::to_string(count) + "," + std::to_string(change);
    };
    // Entities may already be alive, so the counts are compared with this start. With start at 0
    // the passes report 2, 5 and 3 entities, with changes 0, 3 and -2.
    const int start = qor::game::Entity::staticClass().liveCount();
    std::vector<qor::game::Entity::Ptr> entities(2);
    for (auto& e : entities) e = qor::game::Entity::create();
    core::TraceCapture first;
    logic::GCStats::update();
    EXPECT_EQ(first.messages().front(), "iter: 1");
    EXPECT_EQ(first.messages()[1], "working...");
    EXPECT_TRUE(first.contains(line(start + 2, 0))) << "the first pass shows no change";

    for (int i = 0; i < 3; ++i) entities.push_back(qor::game::Entity::create());
    core::TraceCapture second;
    logic::GCStats::update();
    EXPECT_TRUE(second.contains(line(start + 5, 3)));

    // Shrinking from five pointers to three releases the last two entities, which this vector
    // alone holds.
    entities.resize(3);
    core::TraceCapture third;
    logic::GCStats::update();
    EXPECT_TRUE(third.contains(line(start + 3, -2)));
    logic::GCStats::reset();
}

}  // namespace
