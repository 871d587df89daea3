/*
 * Checks the queue that fetches pictures one by one into placeholder images. registerImage adds an
 * entry and marks the image as streaming, update starts downloads and drops finished entries, and
 * Lib::pump lets the downloads end. The queue and its switches are static, so the fixture resets
 * the engine after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/BitmapData.h"
#include "platform/Files.h"
#include "platform/Lib.h"
#include "qor/Config.h"
#include "qor/Engine.h"
#include "qor/flash/display/Image.h"
#include "qor/resource/FilePackage.h"
#include "qor/resource/ResourceStream.h"
#include "qor/resource/ResourceStreaming.h"
#include "support/HeadlessPlatform.h"

namespace fs = std::filesystem;
using qor::flash::display::Image;
using qor::resource::ResourceStream;
using qor::resource::ResourceStreaming;

namespace {

class ResourceStreamingTest : public ::testing::Test {
protected:
    void TearDown() override { qor::Engine::reset(); }
    // The image starts blank and is shared with the queue, so the caller sees it being filled.
    std::shared_ptr<Image> queue(const std::string& path) {
        auto image = Image::create();
        ResourceStreaming::registerImage(path, image);
        return image;
    }
    // The list does not exist until the first picture is registered, so call queue before this.
    std::vector<std::shared_ptr<ResourceStream>>& streams() { return *ResourceStreaming::resources; }
    support::HeadlessPlatform platform;
};

}  // namespace

TEST_F(ResourceStreamingTest, StartsEightAtATimeAndDropsFinishedOnes) {
    ResourceStreaming::update();  // nothing registered: nothing happens
    EXPECT_FALSE(ResourceStreaming::resources);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(queue(std::string("p").append(std::to_string(i)).append(".png"))->streaming);

    ResourceStreaming::update();  // not allowed to stream yet
    for (const auto& s : streams()) EXPECT_FALSE(s->stream);

    ResourceStreaming::startStreaming = true;
    ResourceStreaming::update();
    // Ten are waiting and eight may run at once, so entries 8 and 9 have no loader yet.
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(static_cast<bool>(streams()[i]->stream), i < 8) << i;

    std::vector<std::shared_ptr<platform::URLLoader>> running;
    // The loaders of entries 3 to 7 are remembered, because those entries move to 0 to 4 once the
    // three finished ones are dropped. Of the 7 left, 5 go on running and the 2 waiting ones fit
    // under the limit.
    for (std::size_t i = 3; i < 8; ++i) running.push_back(streams()[i]->stream);
    for (std::size_t i = 0; i < 3; ++i) streams()[i]->finishedStreaming = true;
    ResourceStreaming::update();
    ASSERT_EQ(streams().size(), 7u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(streams()[i]->stream, running[i]);  // not restarted
    for (const auto& s : streams()) EXPECT_TRUE(s->stream);
}

TEST_F(ResourceStreamingTest, APriorityStartsOnlyThatImageAndOnlyOnce) {
    auto a = queue("a.png");
    queue("b.png");
    // startStreaming is still off here, so a priority starts its picture even while update would
    // start none.
    ResourceStreaming::prioritizeResource(*a);
    auto first = streams()[0]->stream;
    ASSERT_TRUE(first);
    EXPECT_FALSE(streams()[1]->stream);
    ResourceStreaming::prioritizeResource(*a);
    EXPECT_EQ(streams()[0]->stream, first);
}

TEST_F(ResourceStreamingTest, AddressesUnderTheLibraryFolder) {
    ResourceStreaming::local = true;
    EXPECT_EQ(ResourceStream::urlFor("c:\\art\\library\\ships\\scout.png"), "../library/ships/scout.png");
    // Only the text between the first two library folders is used, so the second one and the file
    // name after it do not appear in the address.
    EXPECT_EQ(ResourceStream::urlFor("x\\library\\a\\library\\b.png"), "../library/a/");
    ResourceStreaming::local = false;
    EXPECT_EQ(ResourceStream::urlFor("c:\\art\\library\\ships\\scout.png"),
              qor::Config::serverUrl + "/static/games/ridirozereve/swf/library/ships/scout.png");
}

TEST_F(ResourceStreamingTest, AStreamedPictureFillsItsPlaceholder) {
    const auto root = fs::temp_directory_path() / ("vellumar-streaming-" + std::to_string(getpid()));
    fs::create_directories(root / "data");
    // The library folder stands beside data because local addresses begin with "../library" and
    // are taken from the data directory.
    fs::create_directories(root / "library" / "ships");
    fs::copy_file(fs::path(VELLUMAR_SOURCE_DIR) / "data" / "interface.png", root / "library" / "ships" / "scout.png");
    platform::Files::setDataDir((root / "data").string());
    ResourceStreaming::local = true;
    ResourceStreaming::startStreaming = true;

    auto good = queue("c:\\art\\library\\ships\\scout.png");
    auto missing = queue("c:\\art\\library\\ships\\missing.png");
    // One update starts both downloads; the pump then ends one with a picture and the other with a
    // failure.
    ResourceStreaming::update();
    platform::Lib::pump();
    EXPECT_FALSE(good->streaming);
    ASSERT_TRUE(good->native);
    EXPECT_GT(good->native->width(), 0);
    EXPECT_TRUE(missing->streaming);  // a failed download is kept and not retried
    // This update drops the finished entry, leaving the failed one alone in the queue.
    ResourceStreaming::update();
    ASSERT_EQ(streams().size(), 1u);
    EXPECT_EQ(streams()[0]->image, missing);
    fs::remove_all(root);
}
