/*
 * Exercises BitmapData through its public calls: pixel access, clipped copies and fills, PNG and
 * BMP files, and the handover of pixels to a texture. Colours are written 0xAARRGGBB with straight
 * alpha, and a read outside a bitmap gives 0. The screenshot and texture tests construct a
 * HeadlessPlatform before they touch the renderer. A failed load or save comes back as null or
 * false, and the reason is then read from lastError(). pngOf builds small PNGs in memory, so the
 * layouts are decoded without files on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include <png.h>

#include "core/Trace.h"
#include "platform/BitmapData.h"
#include "platform/Files.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "platform/Video.h"
#include "support/HeadlessPlatform.h"

using platform::BitmapData;
using platform::Point;
using platform::Rectangle;

TEST(BitmapDataTest, PixelsReadAndWriteInsideTheBitmapOnly) {
    // getPixel32 gives the alpha in the top byte, getPixel drops it: 0x80112233 reads as 0x112233.
    auto b = BitmapData::create(3, 2, true, 0x80112233);
    EXPECT_EQ(b->getPixel32(2, 1), 0x80112233u);
    EXPECT_EQ(b->getPixel(2, 1), 0x112233u);
    b->setPixel32(1, 1, 0x00ABCDEF);
    EXPECT_EQ(b->getPixel32(1, 1), 0x00ABCDEFu);
    b->setPixel(1, 1, 0x010203);  // keeps the alpha
    EXPECT_EQ(b->getPixel32(1, 1), 0x00010203u);
    // Taken after the valid writes, so the loop shows that a write outside the bitmap is not even
    // counted as a change.
    const auto changes = b->changeCount();
    // One step over each edge, then a far corner: with a width of 3, y * 3 + x is 2^32 there,
    // which wraps to index 0 in 32 bits. The coordinates themselves have to be checked, not the
    // index made from them.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {1 << 30, 1 << 30}}) {
        EXPECT_EQ(b->getPixel32(x, y), 0u);
        b->setPixel32(x, y, 0xFFFFFFFF);
    }
    EXPECT_EQ(b->changeCount(), changes);

    // An opaque bitmap forces the alpha to 0xFF, both for the fill colour given to create and for
    // later writes.
    auto opaque = BitmapData::create(2, 2, false, 0x00FF0000);
    EXPECT_EQ(opaque->getPixel32(0, 0), 0xFFFF0000u);
    opaque->setPixel32(1, 1, 0x00000000);
    EXPECT_EQ(opaque->getPixel32(1, 1), 0xFF000000u);

    for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-1, 4}, {BitmapData::MAX_SIDE + 1, 1}})
        EXPECT_THROW(BitmapData::create(w, h), std::invalid_argument) << w << " x " << h;
}

TEST(BitmapDataTest, CopyFillAndTransformsAreClippedToTheBitmaps) {
    // The source is blue but for one red pixel at (0, 0), so the place where red lands gives away
    // the offset used.
    auto src = BitmapData::create(4, 4, true, 0xFF0000FF);
    src->setPixel32(0, 0, 0xFFFF0000);
    auto dst = BitmapData::create(4, 4, true, 0x00000000);
    // The source rectangle runs off the source and the destination off the bitmap.
    dst->copyPixels(*src, Rectangle{-1, -1, 3, 3}, Point{2, 2});
    EXPECT_EQ(dst->getPixel32(3, 3), 0xFFFF0000u);  // source (0, 0) lands at 2 + 1
    // This pixel would come from source (-1, -1), which does not exist, so it keeps its old value.
    EXPECT_EQ(dst->getPixel32(2, 2), 0u);
    EXPECT_EQ(dst->getPixel32(1, 1), 0u);

    // Overlapping copy within one bitmap reads the pixels as they were.
    auto row = BitmapData::create(4, 1, true, 0);
    // Each pixel carries its own x in the blue byte, so the row should go from 0 1 2 3 to 0 0 1 2.
    // Copying in place from left to right would smear the first pixel along and leave 0 at the end
    // instead of 2.
    for (int x = 0; x < 4; ++x) row->setPixel32(x, 0, 0xFF000000u | static_cast<unsigned>(x));
    row->copyPixels(*row, Rectangle{0, 0, 3, 1}, Point{1, 0});
    EXPECT_EQ(row->getPixel32(1, 0) & 0xFF, 0u);
    EXPECT_EQ(row->getPixel32(3, 0) & 0xFF, 2u);

    // Starting at -5 and 6 wide, the rectangle ends before 1, so (0, 0) is the one pixel filled.
    dst->fillRect(Rectangle{-5, -5, 6, 6}, 0xFF00FF00);
    EXPECT_EQ(dst->getPixel32(0, 0), 0xFF00FF00u);
    EXPECT_EQ(dst->getPixel32(1, 1), 0u);

    auto grey = BitmapData::create(2, 2, true, 0x80808080);
    grey->adjustBrightness(0.5);
    EXPECT_EQ(grey->getPixel32(0, 0), 0x80FFFFFFu);  // 128 + 127.5 clamps at 255
    // The four multipliers come first, then the four offsets, each as red, green, blue, alpha.
    // From 255 in each colour: red 127.5 drops to 0x7F, green 0 + 10 gives 0x0A, blue 255 - 300
    // clamps at 0, and the alpha stays 0x80. Pixel (1, 1) lies outside the 1 by 1 rectangle and
    // keeps its value.
    grey->colorTransform(Rectangle{0, 0, 1, 1}, platform::ColorTransform{0.5, 0, 1, 1, 0, 10, -300, 0});
    EXPECT_EQ(grey->getPixel32(0, 0), 0x807F0A00u);
    EXPECT_EQ(grey->getPixel32(1, 1), 0x80FFFFFFu);

    // A clone has pixels of its own: neither the write nor the dispose below may reach the bitmap
    // it came from.
    auto copy = grey->clone();
    copy->setPixel32(0, 0, 0);
    EXPECT_EQ(grey->getPixel32(0, 0), 0x807F0A00u);
    copy->dispose();
    EXPECT_EQ(copy->width(), 0);
    EXPECT_EQ(copy->getPixel32(0, 0), 0u);
}

// A rectangle copied out into a bitmap of its own holds what a cleared bitmap would after
// copyPixels, wherever the rectangle lies against the source.
TEST(BitmapDataTest, ARectanglesOwnCopyHoldsWhatACopyIntoAClearedBitmapWould) {
    for (const bool transparent : {true, false}) {
        auto src = BitmapData::create(5, 4, transparent, 0);
        // 16 * y + x differs for each pixel, as x stays below 16, so a copy shifted by a row or
        // column cannot pass for the right one.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) src->setPixel32(x, y, 0x10203000u + static_cast<unsigned>(16 * y + x));
        // In order: the whole source, a part inside it, off the left, off the top and right, off
        // the bottom right corner, wholly to the right, and wholly below.
        const struct { int x, y, w, h; } rects[] = {
            {0, 0, 5, 4}, {1, 1, 2, 2}, {-2, 1, 4, 2}, {3, -1, 4, 3}, {4, 3, 3, 3}, {6, 0, 2, 2}, {0, 5, 1, 1}};
        for (const auto& r : rects) {
            // Transparent even when the source is opaque, because copyOf promises a transparent
            // result and leaves what lies outside the source at 0.
            auto expected = BitmapData::create(r.w, r.h, true, 0);
            expected->copyPixels(*src, Rectangle{double(r.x), double(r.y), double(r.w), double(r.h)}, Point{0, 0});
            const auto copy = BitmapData::copyOf(*src, r.x, r.y, r.w, r.h);
            ASSERT_EQ(copy->width(), r.w);
            ASSERT_EQ(copy->height(), r.h);
            EXPECT_TRUE(copy->transparent());
            // std::equal is given no end for the second range, so it relies on the size checks
            // above having passed.
            EXPECT_TRUE(std::equal(copy->pixels().begin(), copy->pixels().end(), expected->pixels().begin()))
                << "rectangle " << r.x << "," << r.y << " " << r.w << "x" << r.h << (transparent ? "" : ", opaque source");
        }
    }
    auto gone = BitmapData::create(2, 2, true, 0xFFFFFFFF);
    // A disposed source has no pixels to give, yet the copy still has the size asked for, all
    // clear. The size is checked all the same, as the two throws show.
    gone->dispose();
    const auto empty = BitmapData::copyOf(*gone, 0, 0, 2, 2);
    for (const auto pixel : empty->pixels()) EXPECT_EQ(pixel, 0u);
    EXPECT_THROW(BitmapData::copyOf(*empty, 0, 0, 0, 2), std::invalid_argument);
    EXPECT_THROW(BitmapData::copyOf(*empty, 0, 0, 2, BitmapData::MAX_SIDE + 1), std::invalid_argument);
}

TEST(BitmapDataTest, PngRoundTripAndBadImagesGiveNullWithAReason) {
    support::HeadlessPlatform platform(8, 6, 0x102030);
    // The process id keeps test runs going on at the same time from using one another's file.
    const std::string path = testing::TempDir() + "shot-" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(platform::Lib::saveScreenshot(path)) << platform::Lib::lastError();
    auto loaded = BitmapData::load(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 8);
    EXPECT_EQ(loaded->height(), 6);
    // The last pixel of the 8 by 6 frame, in the background colour given to the platform, with
    // full alpha added.
    EXPECT_EQ(loaded->getPixel32(7, 5), 0xFF102030u);
    std::filesystem::remove(path);

    // Begun after the good round trip, so the trace it looks for has to come from the loads that
    // fail.
    core::TraceCapture trace;
    EXPECT_FALSE(BitmapData::load("no/such/picture.png"));
    EXPECT_NE(BitmapData::lastError().find("no such file"), std::string::npos);
    // Starts as a PNG signature does and then departs from it, so looking at the first four bytes
    // alone would not reject it.
    EXPECT_FALSE(BitmapData::loadFromBytes({0x89, 'P', 'N', 'G', 1, 2, 3}));
    EXPECT_NE(BitmapData::lastError().find("not a readable image"), std::string::npos);
    EXPECT_FALSE(BitmapData::loadFromBytes({}));
    EXPECT_TRUE(trace.contains("image"));
}

TEST(BitmapDataTest, SavedPicturesReadBackPixelForPixelFromOutsideTheDataFolder) {
    // With the data folder set elsewhere, the full paths below must be taken as they are and not
    // looked up inside it.
    platform::Files::setDataDir(VELLUMAR_FIXTURES);
    auto b = BitmapData::create(3, 2, true, 0xFF204060);
    b->setPixel32(0, 0, 0x00000000);
    b->setPixel32(1, 0, 0x80FF8000);  // half transparent, straight alpha
    // Nearly clear, to catch a detour through premultiplied colour: at alpha 1, a blue of 4 would
    // become 4 * 1 / 255, which rounds to 0 and cannot be brought back.
    b->setPixel32(2, 1, 0x01020304);
    const std::string base = testing::TempDir() + "saved-" + std::to_string(getpid());
    for (const std::string& path : {base + ".png", base + ".bmp"}) {
        const bool saved = path.ends_with(".png") ? b->savePNG(path) : b->saveBMP(path);
        ASSERT_TRUE(saved) << BitmapData::lastError();
        auto back = BitmapData::load(path);
        ASSERT_TRUE(back) << path << ": " << BitmapData::lastError();
        EXPECT_EQ(back->pixels(), b->pixels()) << path;
        // Also needed by the last check of this test, which expects no .png under this name.
        std::filesystem::remove(path);
    }

    core::TraceCapture trace;
    EXPECT_FALSE(b->savePNG(testing::TempDir() + "no/such/folder/x.png"));
    EXPECT_NE(BitmapData::lastError().find("cannot write"), std::string::npos);
    EXPECT_FALSE(b->saveBMP(testing::TempDir() + "no/such/folder/x.bmp"));
    EXPECT_NE(BitmapData::lastError().find("cannot write"), std::string::npos);
    b->dispose();
    EXPECT_FALSE(b->savePNG(base + ".png"));
    EXPECT_FALSE(std::filesystem::exists(base + ".png")) << "nothing written for a disposed bitmap";
    // The data folder is shared by the whole process, so it is put back for the tests that follow.
    platform::Files::reset();
}

namespace {
// The PNG bytes of a 2 by 1 picture in one of libpng's layouts, from bytes in that layout.
std::vector<std::uint8_t> pngOf(std::uint32_t format, const std::vector<std::uint8_t>& pixels,
                                const std::vector<std::uint8_t>& colourMap = {}) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 1;
    image.format = format;
    // A colour map entry is four bytes here, red, green, blue and alpha; without a map the count
    // is 0.
    image.colormap_entries = static_cast<png_uint_32>(colourMap.size() / 4);
    png_alloc_size_t size = 0;
    const void* map = colourMap.empty() ? nullptr : colourMap.data();
    // With no buffer, libpng only works out the size needed; the second call writes. EXPECT is
    // used because ASSERT returns without a value, which does not compile in a function that
    // returns one.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, map));
    std::vector<std::uint8_t> bytes(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, map));
    // The second call sets size to the bytes really written, which may be fewer than were set
    // aside.
    bytes.resize(size);
    return bytes;
}
}  // namespace

TEST(BitmapDataTest, EveryPngLayoutDecodesToStraightArgb) {
    // left and right are the two pixels expected. In the palette case the pixels are indices, {1,
    // 0}, so the left one takes the second entry: 90, 80, 70 with alpha 0x40 is 0x405A5046. Clear
    // pixels must keep their colour, as in 0x00404040.
    const struct {
        const char* what;
        std::vector<std::uint8_t> png;
        std::uint32_t left, right;
    } cases[] = {
        {"grey", pngOf(PNG_FORMAT_GRAY, {0x00, 0x80}), 0xFF000000, 0xFF808080},
        {"grey and alpha", pngOf(PNG_FORMAT_GA, {0x40, 0x00, 0xFF, 0x80}), 0x00404040, 0x80FFFFFF},
        {"rgb", pngOf(PNG_FORMAT_RGB, {1, 2, 3, 4, 5, 6}), 0xFF010203, 0xFF040506},
        {"rgba, half transparent", pngOf(PNG_FORMAT_RGBA, {10, 20, 30, 0x80, 40, 50, 60, 0}), 0x800A141E, 0x0028323C},
        {"palette with transparency",
         pngOf(PNG_FORMAT_RGBA_COLORMAP, {1, 0}, {10, 20, 30, 255, 90, 80, 70, 0x40}), 0x405A5046, 0xFF0A141E},
    };
    for (const auto& c : cases) {
        const auto b = BitmapData::loadFromBytes(c.png);
        ASSERT_TRUE(b) << c.what << ": " << BitmapData::lastError();
        EXPECT_EQ(b->width(), 2) << c.what;
        EXPECT_EQ(b->height(), 1) << c.what;
        EXPECT_EQ(b->getPixel32(0, 0), c.left) << c.what;
        EXPECT_EQ(b->getPixel32(1, 0), c.right) << c.what;
    }
    core::TraceCapture trace;
    auto cut = pngOf(PNG_FORMAT_RGB, {1, 2, 3, 4, 5, 6});
    // The closing IEND chunk takes 12 bytes, so cutting 20 also reaches into the chunk before it.
    cut.resize(cut.size() - 20);  // the picture's data cut short
    EXPECT_FALSE(BitmapData::loadFromBytes(cut));
    EXPECT_NE(BitmapData::lastError().find("not a readable image"), std::string::npos);
}

TEST(BitmapDataTest, APictureKeptAsTextureOnlyLetsItsPixelsGoOnceUploaded) {
    support::HeadlessPlatform platform(8, 6);
    auto b = BitmapData::create(4, 2, true, 0xFF102030);
    // Only a wish at this point: the pixels go when texture() first uploads them, and until then
    // they can still be changed.
    b->keepTextureOnly();
    EXPECT_TRUE(b->hasPixels()) << "no texture yet: the pixels stay";
    b->setPixel32(0, 0, 0xFFFFFFFF);
    ASSERT_TRUE(b->texture());
    EXPECT_FALSE(b->hasPixels());
    EXPECT_FALSE(b->disposed());
    EXPECT_EQ(b->width(), 4);
    EXPECT_TRUE(b->usable());
    EXPECT_EQ(b->getPixel32(0, 0), 0u);
    b->setPixel32(0, 0, 0xFF000000);  // ignored, as are copies and fills
    b->fillRect(Rectangle{0, 0, 4, 2}, 0);
    b->copyPixels(*BitmapData::create(2, 2), Rectangle{0, 0, 2, 2}, Point{0, 0});
    // Filled with a colour of its own, so that copying zeros from the emptied bitmap would show.
    auto into = BitmapData::create(2, 2, true, 0x11223344);
    into->copyPixels(*b, Rectangle{0, 0, 2, 2}, Point{0, 0});
    EXPECT_EQ(into->getPixel32(0, 0), 0x11223344u) << "nothing to copy from";
    EXPECT_FALSE(b->savePNG(testing::TempDir() + "texture-only.png"));
    b->releaseTexture();
    EXPECT_TRUE(b->usable()) << "the texture is all there is: kept";
    EXPECT_TRUE(b->texture());

    // Drawn pictures that were already uploaded let go at once.
    auto drawn = BitmapData::create(2, 2);
    ASSERT_TRUE(drawn->texture());
    drawn->keepTextureOnly();
    EXPECT_FALSE(drawn->hasPixels());

    platform::Video::Settings settings;
    settings.width = 8;
    settings.height = 6;
    platform::Video::open(settings);  // a new renderer: the old textures went with the old one
    // With its pixels let go, the bitmap has nothing to build a new texture from. It is then
    // unusable, which is not the same as disposed.
    EXPECT_FALSE(b->usable());
    EXPECT_EQ(b->texture(), nullptr);
    b->dispose();
    EXPECT_TRUE(b->disposed());
}

TEST(BitmapDataTest, APictureOfOneColourIsKnownAsSuchUntilAPixelDiffers) {
    const auto bitmap = BitmapData::create(8, 8, true, 0x80FF8040);
    EXPECT_EQ(bitmap->solidColour(), std::optional<std::uint32_t>(0x80FF8040u));
    // One level of blue in the very last pixel, so the answer must rest on all the pixels, and a
    // colour remembered from create must not outlive the write.
    bitmap->setPixel32(7, 7, 0x80FF8041);
    EXPECT_EQ(bitmap->solidColour(), std::nullopt);
    bitmap->fillRect(platform::Rectangle(0, 0, 8, 8), 0xFF000000);
    EXPECT_EQ(bitmap->solidColour(), std::optional<std::uint32_t>(0xFF000000u));
    bitmap->dispose();
    EXPECT_EQ(bitmap->solidColour(), std::nullopt);
}
