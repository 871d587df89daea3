// Pictures decoded on worker threads: the same pixels as a load on the game's thread, with the
// cover grid and the job's own step made from them; a picture no worker has started is
// decoded by whoever takes it, and an unreadable one gives no bitmap and says why. A picture
// that is to become a texture of a renderer drawing in software has the texture's memory
// written by the worker too, and shows the same.

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/CoverGrid.h"
#include "platform/Lib.h"
#include "platform/PictureDecoder.h"
#include "platform/Video.h"
#include "support/DataFolder.h"

using platform::BitmapData;
using platform::PictureDecoder;

namespace {

class PictureDecoderTest : public ::testing::Test {
protected:
    void TearDown() override { PictureDecoder::reset(); }

    // A picture of that size with a pattern that tells every pixel apart, written as a PNG.
    std::string writePicture(const std::string& name, int width, int height) {
        auto b = BitmapData::create(width, height, true, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width / 2; ++x) b->setPixel32(x, y, 0xFF000000u | static_cast<std::uint32_t>(x * 7919 + y));
        const std::string path = folder.path() + "/" + name;
        EXPECT_TRUE(b->savePNG(path));
        return path;
    }

    support::DataFolder folder;
};

}  // namespace

TEST_F(PictureDecoderTest, AWorkerDecodesTheSamePixelsAsTheGamesThreadWithTheCoverAndTheJobsStep) {
    const std::string path = writePicture("page.png", 300, 200);
    std::atomic<int> stepped{0};
    std::vector<std::uint32_t> seen;
    auto ticket = PictureDecoder::decodeFile(path, [&](const std::uint32_t* pixels, int width, int height) {
        seen.assign(pixels, pixels + static_cast<std::size_t>(width) * height);
        ++stepped;
    });
    for (int i = 0; i < 2000 && !PictureDecoder::done(ticket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(PictureDecoder::done(ticket)) << "a worker decoded it";
    const auto decoded = PictureDecoder::take(ticket);
    const auto loaded = BitmapData::load(path);
    ASSERT_TRUE(decoded && loaded);
    ASSERT_EQ(decoded->width(), 300);
    ASSERT_EQ(decoded->height(), 200);
    EXPECT_EQ(decoded->pixels(), loaded->pixels());
    EXPECT_EQ(stepped.load(), 1);
    EXPECT_TRUE(std::equal(seen.begin(), seen.end(), loaded->pixels().begin()));
    // The right half is clear: the grid says so, but for the cells a change of the pixels reaches.
    ASSERT_TRUE(decoded->cover());
    EXPECT_EQ(decoded->cover()->at(8, 2), platform::CoverGrid::CLEAR);
    EXPECT_EQ(decoded->cover()->at(1, 2), platform::CoverGrid::OPAQUE);
    decoded->setPixel32(290, 100, 0xFFFFFFFF);
    ASSERT_TRUE(decoded->cover());
    EXPECT_EQ(decoded->cover()->at(9, 3), platform::CoverGrid::PARTLY) << "no longer known clear where it changed";
    EXPECT_EQ(decoded->cover()->at(8, 2), platform::CoverGrid::CLEAR) << "the rest keeps its cover";
    EXPECT_FALSE(PictureDecoder::take(ticket)) << "a ticket is taken once";
}

TEST_F(PictureDecoderTest, ManyPicturesAreAllTakenWhicheverThreadDecodedThem) {
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i) paths.push_back(writePicture("p" + std::to_string(i) + ".png", 130 + i, 140));
    std::vector<PictureDecoder::Ticket> tickets;
    for (const auto& path : paths) tickets.push_back(PictureDecoder::decodeFile(path));
    // The last is wanted now: it goes to the head of the queue, or is decoded here.
    PictureDecoder::hurry(tickets.back());
    for (std::size_t i = tickets.size(); i-- > 0;) {
        const auto b = PictureDecoder::take(tickets[i]);
        ASSERT_TRUE(b) << paths[i];
        EXPECT_EQ(b->width(), 130 + static_cast<int>(i));
        EXPECT_EQ(b->pixels(), BitmapData::load(paths[i])->pixels()) << paths[i];
    }
}

TEST_F(PictureDecoderTest, AnUnreadablePictureGivesNoBitmapAndSaysWhy) {
    const std::string missing = folder.path() + "/missing.png";
    EXPECT_FALSE(PictureDecoder::take(PictureDecoder::decodeFile(missing)));
    EXPECT_NE(BitmapData::lastError().find("missing.png"), std::string::npos) << BitmapData::lastError();
    auto garbage = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{1, 2, 3, 4});
    EXPECT_FALSE(PictureDecoder::take(PictureDecoder::decodeBytes(garbage)));
    EXPECT_NE(BitmapData::lastError().find("not a readable image"), std::string::npos) << BitmapData::lastError();
}

namespace {
// The page faults of the calling thread so far: memory it is the first to write.
long faultsOfThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}
}  // namespace

TEST_F(PictureDecoderTest, ThePageOfATextureIsWrittenByTheWorkerAndTheTextureShowsThePicture) {
    constexpr int SIDE = 512;
    auto picture = BitmapData::create(SIDE, SIDE, false, 0);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) picture->setPixel32(x, y, static_cast<std::uint32_t>(x * 7919 + y * 131));
    const std::string path = folder.path() + "/page.png";
    ASSERT_TRUE(picture->savePNG(path));
    platform::Lib::setHeadless(true);
    platform::Lib::create(nullptr, SIDE, SIDE, 60, 0, 0, "pages");
    const auto page = PictureDecoder::take(PictureDecoder::decodeFile(path, nullptr, true));
    ASSERT_TRUE(page);
    // The software renderer clears the texture's megabyte as it makes it: on memory the game's
    // thread is the first to write, a fault a page of it (256 of them).
    const long before = faultsOfThisThread();
    SDL_Texture* texture = page->texture();
    const long faults = faultsOfThisThread() - before;
    ASSERT_TRUE(texture);
    EXPECT_LT(faults, 25) << "the game's thread wrote the texture's memory first";
    SDL_Renderer* renderer = platform::Video::renderer();
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    std::vector<std::uint32_t> shown(static_cast<std::size_t>(SIDE) * SIDE);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), SIDE * 4), 0);
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), picture->pixels().begin()));
    platform::Lib::reset();
}
