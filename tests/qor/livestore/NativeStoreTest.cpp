#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "platform/Files.h"
#include "qor/Engine.h"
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
        save_ = fs::temp_directory_path() / ("vellumar-livestore-" + std::to_string(getpid()));
        fs::remove_all(save_);
        platform::Files::setSaveDir(save_.string());
        NativeStore::setName("storetest");
        SplitTest::reset();
    }
    void TearDown() override {
        qor::Engine::reset();
        platform::Files::reset();
        fs::remove_all(save_);
    }
    fs::path save_;
};

}  // namespace

TEST_F(LocalStoreTest, ValuesLastBetweenOpenings) {
    EXPECT_EQ(NativeStore::getValues({"lsuser", "lspassword"}), (std::vector<std::string>{"", ""}));
    ASSERT_TRUE(NativeStore::setValues({"lsuser", "guest_pub"}, {"ilse", "k1"}));
    EXPECT_EQ(NativeStore::getValues({"guest_pub", "missing", "lsuser"}), (std::vector<std::string>{"k1", "", "ilse"}));
    EXPECT_TRUE(fs::exists(save_ / "storetest.shared.json"));
}

TEST_F(LocalStoreTest, StoredObjectsDecodeAndDamagedOnesReadAsNull) {
    NativeStore::setValues({"point", "broken", "empty", "array"},
                           {"json/{\"x\":1,\"y\":2,\"proto\":\"qor.tools.Point\"}", "{\"x\":", "", "[1]"});
    auto p = NativeStore::loadObject("point").as<qor::tools::Point>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->y, 2);
    for (const char* key : {"broken", "empty", "array", "never-set"}) EXPECT_TRUE(NativeStore::loadObject(key).isNull()) << key;
}

TEST_F(LocalStoreTest, SplitTestsAreDrawnOnceAndRemembered) {
    NativeStore::setValues({"split_stored"}, {"true"});
    auto drawn = SplitTest::create("drawn");
    auto stored = SplitTest::create("stored");
    auto twin = SplitTest::create("drawn");
    core::PlainRandom::script({0.2, 0.7});
    SplitTest::readySplitTests();
    EXPECT_TRUE(drawn->value);   // 0.2 < 0.5
    EXPECT_TRUE(stored->value);  // from the store, no draw
    EXPECT_FALSE(twin->value);   // its own draw: 0.7
    EXPECT_EQ(NativeStore::getValues({"split_drawn"})[0], "false");  // the later draw of the name is saved

    EXPECT_EQ(SplitTest::getSplitTest("drawn"), drawn);  // the first of the two
    EXPECT_TRUE(SplitTest::splitTestActive("drawn"));
    EXPECT_FALSE(SplitTest::splitTestActive("nobody"));

    // A second run reads what the first saved.
    drawn->value = true;
    core::PlainRandom::script({0.1});
    SplitTest::readySplitTests();
    EXPECT_FALSE(drawn->value);
}

TEST_F(LocalStoreTest, OutsideReleaseBuildsTheLockForcesAnswers) {
    SplitTest::release = false;
    core::TraceCapture trace;
    EXPECT_TRUE(SplitTest::splitTestActive("missing"));  // lockValue 2
    EXPECT_TRUE(trace.contains("Looking for null split test:missing"));
    SplitTest::lockValue = 1;
    EXPECT_FALSE(SplitTest::splitTestActive("missing"));
    SplitTest::lockValue = 0;
    SplitTest::create("x")->value = true;
    EXPECT_TRUE(SplitTest::splitTestActive("x"));
}
