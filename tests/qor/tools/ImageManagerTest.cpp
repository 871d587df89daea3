/*
 * Checks the image helpers on small generated images, down to single pixels. Scaling, tinting,
 * rotating and compositing hand back the image they were given, and the text and circle makers
 * share one placeholder, while erasing through a mask and cloning do work on pixels. The cache
 * counters and the doubleRes setting are static, so the fixture resets both classes after each
 * test.
 */
#include <gtest/gtest.h>

#include "platform/BitmapData.h"
#include "qor/Config.h"
#include "qor/flash/display/Image.h"
#include "qor/tools/ImageManager.h"

using qor::flash::display::Image;
using IM = qor::tools::ImageManager;

namespace {

class ImageManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        IM::reset();
        qor::Config::reset();
    }
};

// Takes the colour unsigned because values such as 0xFF112233 do not fit an int, which is what
// create is given.
std::shared_ptr<Image> filled(int w, int h, std::uint32_t argb) { return Image::create(w, h, true, static_cast<int>(argb)); }

}  // namespace

TEST_F(ImageManagerTest, DerivationsGiveTheImageBackAndMakersOnePlaceholder) {
    auto image = filled(4, 4, 0xFF112233);
    EXPECT_EQ(IM::scaleImage(image, 2, 2), image);
    EXPECT_EQ(IM::tintImage(image, std::vector<double>(20, 1.8)), image);
    EXPECT_EQ(IM::rotateImage(image, 90), image);
    EXPECT_EQ(IM::composit(image, filled(1, 1, 0), 0, 0), image);
    auto text = IM::createText("Loading", "rexlia", 0xFFFFFF, 16);
    // The placeholder is one shared object of 64 by 64, whatever text, size or radius was asked
    // for.
    EXPECT_EQ(IM::createCircle(1, 2, 3), text);
    EXPECT_EQ(text->getWidth(), 64);
    EXPECT_EQ(text->getHeight(), 64);
}

// The mask's corner goes at the place given in game units: a pixel a unit, or two where the
// pictures are drawn at twice the game's size.
TEST_F(ImageManagerTest, EraseThroughAMask) {
    for (const bool doubleRes : {false, true}) {
        qor::Config::doubleRes = doubleRes;
        // Only the place is scaled, not the mask: with k = 2 its corner lands on (6, 8) and its
        // second pixel on (7, 8).
        const int k = doubleRes ? 2 : 1;
        auto target = filled(20, 20, 0xC8102030);  // alpha 200
        auto mask = Image::create(3, 3, true, 0);
        mask->native->setPixel32(0, 0, 0xFF000000);  // lands on target (3k, 4k)
        mask->native->setPixel32(1, 0, 0x80000000);  // (3k + 1, 4k)
        mask->native->setPixel32(2, 0, 0x00FFFFFF);  // (3k + 2, 4k)
        IM::eraseDestructive(target, mask, 3, 4);
        const auto& t = *target->native;
        SCOPED_TRACE(doubleRes ? "double" : "single");
        // Erasing lowers the alpha alone; the colour 102030 stays in the pixel even at alpha 0.
        EXPECT_EQ(t.getPixel32(3 * k, 4 * k), 0x00102030u);
        EXPECT_EQ(t.getPixel32(3 * k + 1, 4 * k), 0x63102030u);  // 200 · (1 - 128/255) = 99.6, cut to 99
        EXPECT_EQ(t.getPixel32(3 * k + 2, 4 * k), 0xC8102030u);
        EXPECT_EQ(t.getPixel32(3 * k - 1, 4 * k), 0xC8102030u);
    }
    qor::Config::doubleRes = true;
    auto target = filled(20, 20, 0xC8102030);
    const auto& t = *target->native;

    // Masks that pass an edge are cut there.
    auto full = filled(3, 3, 0xFF000000);
    // At two pixels a unit, (9, 9) starts at pixel 18, so 18 and 19 are hit and 20 falls outside.
    // (-1, -1) starts at -2, so only the mask's last pixel lands, on (0, 0).
    for (auto [x, y] : {std::pair{9, 9}, std::pair{-1, -1}}) IM::eraseDestructive(target, full, x, y);
    EXPECT_EQ(t.getPixel32(19, 19), 0x00102030u);
    EXPECT_EQ(t.getPixel32(0, 0), 0x00102030u);
    EXPECT_EQ(t.getPixel32(1, 1), 0xC8102030u);
    IM::eraseDestructive(nullptr, full, 0, 0);
    IM::eraseDestructive(target, Image::create(), 0, 0);  // a mask with no pixels erases nothing
}

TEST_F(ImageManagerTest, CacheTestsAndBlankImages) {
    EXPECT_FALSE(IM::accessFromCache("x", filled(1, 1, 0)));
    EXPECT_EQ(IM::cacheMissesThisSecond, 1);
    EXPECT_FALSE(IM::accessFromCache("x", nullptr));
    EXPECT_EQ(IM::cacheHitsThisSecond, 0);

    auto image = Image::create();
    // The limit is exclusive: 501 misses bypass the cache, 500 do not.
    image->missCount = 501;
    EXPECT_TRUE(IM::shouldBypassCaching(image));
    image->missCount = 500;
    EXPECT_FALSE(IM::shouldBypassCaching(image));
    EXPECT_TRUE(IM::shouldBypassCaching(nullptr));

    struct Size { int w, h; bool loaded; };
    // Both sides must be larger than 1 for an image to count as loaded.
    for (auto s : {Size{1, 40, false}, Size{40, 1, false}, Size{2, 2, true}}) {
        auto i = Image::create();
        i->_width = s.w;
        i->_height = s.h;
        EXPECT_EQ(IM::isLoaded(*i), s.loaded) << s.w << "x" << s.h;
    }
    auto blank = IM::getBlankImage();
    EXPECT_FALSE(IM::isLoaded(*blank));
    EXPECT_EQ(blank->id, "blamk");
    EXPECT_EQ(blank->native->getPixel32(0, 0), 0u);
}

TEST_F(ImageManagerTest, ACloneHasItsOwnPixels) {
    auto source = filled(4, 2, 0xFF00FF00);
    source->whiteSpaceLeft = 1.5;
    auto copy = IM::clone(*source);
    EXPECT_NE(copy->native, source->native);
    EXPECT_EQ(copy->getWidth(), 4);
    EXPECT_EQ(copy->whiteSpaceLeft, 1.5);
    // The write must not show in the source, which holds only if the two share no bitmap.
    copy->native->setPixel32(0, 0, 0);
    EXPECT_EQ(source->native->getPixel32(0, 0), 0xFF00FF00u);
    EXPECT_NE(copy->id, source->id);
}
