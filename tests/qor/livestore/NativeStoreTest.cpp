/*
 * Checks a key-value store that discards what it is given, and the split tests whose on or off
 * values come from stored texts or random draws. The fixture points the platform's save folder at
 * an empty temporary directory, so a write to it would show up as a file. The split tests register
 * themselves in static state when created, and texts are matched to them in that order. Random
 * numbers are scripted, which lets a test tell a draw from a value that was read. TearDown resets
 * the static state, since the next test in the process shares it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "platform/Files.h"
#include "qor/Config.h"
#include "qor/livestore/NativeStore.h"
#include "qor/tools/Point.h"
#include "qor/tools/SplitTest.h"

namespace fs = std::filesystem;
using qor::livestore::NativeStore;
using qor::tools::SplitTest;

namespace {

class LocalStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Deleting before creating gives an empty folder even when an earlier run with the same
        // name ended before its TearDown.
        fs::remove_all(save_);
        fs::create_directories(save_);
        platform::Files::setSaveDir(save_.string());
    }
    void TearDown() override {
        SplitTest::reset();
        qor::Config::reset();
        platform::Files::reset();
        fs::remove_all(save_);
    }
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    fs::path save_ = fs::temp_directory_path() / ("vellumar-livestore-" + std::to_string(getpid()));
};

}  // namespace

TEST_F(LocalStoreTest, KeepsNothingAndWritesNothing) {
    // What an older build left behind is not read either.
    std::ofstream(save_ / "vellumar.shared.json") << R"({"lsuser":"ilse"})";
    NativeStore::setValues({"lsuser", "lspassword"}, {"ilse", "secret"});
    EXPECT_TRUE(NativeStore::getValues({"lsuser", "lspassword"}).empty());
    EXPECT_TRUE(NativeStore::loadObject("lsuser").isNull());
    // The pair of iterators lists the whole folder. The one path expected is the file planted
    // above, so a new file of whatever name fails the comparison.
    std::vector<fs::path> files(fs::directory_iterator(save_), fs::directory_iterator{});
    EXPECT_EQ(files, std::vector<fs::path>{save_ / "vellumar.shared.json"}) << "no file written";
    std::ifstream old(save_ / "vellumar.shared.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), R"({"lsuser":"ilse"})");
}

TEST_F(LocalStoreTest, StoredObjectsDecodeAndDamagedOnesReadAsNull) {
    // The object is decoded from the first text of the list. The second is not valid JSON and does
    // no harm, because it is not used.
    const auto point = NativeStore::loadObjectFrom({R"(json/{"x":1,"y":2,"proto":"qor.tools.Point"})", "ignored"});
    auto p = point.as<qor::tools::Point>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->y, 2);
    // In order: no values, an empty text, an object cut short, an array, and an object cut short
    // behind its envelope. The message below tests for the empty list first, because values[0]
    // does not exist there.
    const std::vector<std::vector<std::string>> nothing = {{}, {""}, {R"({"x":)"}, {"[1]"}, {"json/{\"x\":"}};
    for (const auto& values : nothing)
        EXPECT_TRUE(NativeStore::loadObjectFrom(values).isNull()) << (values.empty() ? "no value" : values[0]);
}

TEST_F(LocalStoreTest, ReadiedSplitTestsAreOffAndDrawNothing) {
    auto a = SplitTest::create("a");
    // Starts as true, so that the false below must have been written by readySplitTests.
    a->value = true;
    core::PlainRandom::script({0.1});
    SplitTest::readySplitTests();
    EXPECT_FALSE(a->value);
    // A draw would have used up the scripted 0.1. Getting it here proves that the script is
    // untouched.
    EXPECT_EQ(core::PlainRandom::next(), 0.1) << "no draw was made";
    EXPECT_FALSE(SplitTest::splitTestActive("a"));
}

TEST_F(LocalStoreTest, SplitTestsDrawWhereTheStoreHasEmptyText) {
    auto drawn = SplitTest::create("drawn");
    auto stored = SplitTest::create("stored");
    // A second test under the same name is registered separately: it takes its own text and its
    // own draw.
    auto twin = SplitTest::create("drawn");
    auto other = SplitTest::create("other");
    auto unread = SplitTest::create("unread");
    unread->value = true;
    core::PlainRandom::script({0.2, 0.7});
    // Texts go to the tests in order of creation. The two empty ones take 0.2 and 0.7 from the
    // script, and a draw below 0.5 means true. The fifth test has no text left, so its preset true
    // becomes false.
    const SplitTest::Draws draws = SplitTest::readyFrom({"", "true", "", "yes"});
    EXPECT_TRUE(drawn->value);    // 0.2 < 0.5
    EXPECT_TRUE(stored->value);   // from the store, no draw
    EXPECT_FALSE(twin->value);    // its own draw: 0.7
    EXPECT_FALSE(other->value);   // neither empty nor "true"
    EXPECT_FALSE(unread->value);  // no text at all
    // Keys and values run in parallel, one pair for each draw made. Tests settled by a stored text
    // do not appear, and the repeated name gives a repeated key.
    EXPECT_EQ(draws.keys, (std::vector<std::string>{"split_drawn", "split_drawn"}));
    EXPECT_EQ(draws.values, (std::vector<std::string>{"true", "false"}));

    EXPECT_EQ(SplitTest::getSplitTest("drawn"), drawn);  // the first of the two
    EXPECT_EQ(SplitTest::getSplitTest("nobody"), nullptr);
    EXPECT_TRUE(SplitTest::splitTestActive("drawn"));
    EXPECT_FALSE(SplitTest::splitTestActive("nobody"));
}

TEST_F(LocalStoreTest, OutsideReleaseBuildsTheLockForcesAnswers) {
    core::TraceCapture trace;
    EXPECT_FALSE(SplitTest::splitTestActive("missing")) << "a release build: no lock";
    EXPECT_TRUE(trace.messages().empty());

    // Outside release the lock decides first: 2 answers true even for a test that does not exist,
    // 1 answers false although the value is true, and 0 lets the test's own value through.
    qor::Config::release = false;
    EXPECT_TRUE(SplitTest::splitTestActive("missing"));  // lockValue 2
    EXPECT_TRUE(trace.contains("Looking for null split test:missing"));
    SplitTest::lockValue = 1;
    SplitTest::create("x")->value = true;
    EXPECT_FALSE(SplitTest::splitTestActive("x"));
    SplitTest::lockValue = 0;
    EXPECT_TRUE(SplitTest::splitTestActive("x"));
}
