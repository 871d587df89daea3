// The game-data store: the envelopes it reads from its file, what reads as no object (a text
// that starts like an object but does not parse among them), and writing back.

#include <gtest/gtest.h>

#include <string>

#include "core/Dynamic.h"
#include "platform/Files.h"
#include "qor/Config.h"
#include "qor/json/JSON.h"
#include "qor/livestore/LiveStore.h"
#include "support/DataFolder.h"

using qor::livestore::LiveStore;

namespace {

// Puts one file text at a time through a newly made store. A null object is mapped to "" so that
// it compares equal to the "" in the table. "json/json/{}" reads as "json/{}" because both
// envelopes are taken off before the object is parsed.
TEST(LiveStore, ReadsEitherEnvelopeAndAnythingElseAsNoObject) {
    const struct {
        const char* what;
        std::string text;
        std::string read;  // the object's JSON text, "" for none
    } cases[] = {
        {"an empty object", "json/{}", "json/{}"},
        {"two envelopes", "json/json/{}", "json/{}"},
        {"no envelope", R"({"gold":3})", R"(json/{"gold":3})"},
        {"compressed", qor::json::JSON::encodeAndCompress(core::Dynamic::newMap()), "json/{}"},
        {"an array", "json/[1,2]", ""},
        {"a number", "json/12", ""},
        {"nothing after the envelope", "json/", ""},
        {"broken compression", "jsnc/!!!not-base64", ""},
        {"an object that does not parse", R"(json/{"gold":)", ""},
        {"an empty file", "", ""},
    };
    for (const auto& c : cases) {
        // The file has to be in place before getSingleton, because the store reads it while being
        // constructed. The reset drops the store of the previous case, which would otherwise
        // answer for this one.
        support::DataFolder folder;
        folder.write("vellumar_save.dat", c.text);
        LiveStore::reset();
        const auto store = LiveStore::getSingleton();
        EXPECT_EQ(store->object.isNull() ? "" : qor::json::JSON::encode(store->object), c.read) << c.what;
        EXPECT_FALSE(store->hasServerKey) << c.what;
    }
}

// The file appears only after the first call has built the store. An object that is still null
// afterwards shows that later calls return the same instance and do not look at the disk again.
TEST(LiveStore, IsMadeOnceAndReadsItsFileOnce) {
    support::DataFolder folder;
    EXPECT_TRUE(LiveStore::getSingleton()->object.isNull()) << "no file";
    folder.write("vellumar_save.dat", "json/{}");
    EXPECT_EQ(LiveStore::getSingleton(), LiveStore::getSingleton());
    EXPECT_TRUE(LiveStore::getSingleton()->object.isNull()) << "read at construction only";
}

TEST(LiveStore, WritesItsObjectBackInTheConfiguredEnvelope) {
    for (const bool compress : {true, false}) {
        support::DataFolder folder;
        LiveStore::reset();
        qor::Config::compressGameData = compress;
        auto object = core::Dynamic::newMap();
        object.set("level", core::Dynamic(4));
        LiveStore::getSingleton()->object = object;
        LiveStore::getSingleton()->write();
        const auto text = platform::Files::readText("vellumar_save.dat");
        ASSERT_TRUE(text);
        EXPECT_EQ(text->substr(0, 5), compress ? "jsnc/" : "json/");
        // Dropping the store forces the next getSingleton to read the file, so the last check sees
        // what was written and not the object still held in memory.
        LiveStore::reset();
        EXPECT_EQ(qor::json::JSON::encode(LiveStore::getSingleton()->object), R"(json/{"level":4})");
    }
    // The flag is static and the loop ends on false, so it is set back for tests that run later in
    // the same process.
    qor::Config::compressGameData = true;
}

}  // namespace
