// Pictures made from the bytes of a PNG or JPEG file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/Trace.h"
#include "platform/BitmapData.h"
#include "qor/flash/display/Image.h"

using qor::flash::display::Image;

namespace {

// savePNG writes to a path, so the bytes go through a temporary file that is deleted again. The
// process id in its name keeps test runs at the same time apart. If saving fails, the failure is
// recorded and the test goes on with whatever bytes could be read.
std::vector<std::uint8_t> pngBytes(const platform::BitmapData& picture) {
    const std::string path = testing::TempDir() + "image-bytes-" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(picture.savePNG(path)) << platform::BitmapData::lastError();
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

TEST(ImageBytes, DecodedBytesGiveThePictureAtItsSizeAndOtherBytesABlankOne) {
    auto picture = platform::BitmapData::create(3, 2, true, 0);
    picture->setPixel32(2, 1, 0xFF20C040u);
    const auto image = Image::makeFromBytes(pngBytes(*picture));
    EXPECT_EQ(image->getWidth(), 3);
    EXPECT_EQ(image->getHeight(), 2);
    ASSERT_FALSE(image->invalid());
    EXPECT_EQ(image->native->getPixel32(2, 1), 0xFF20C040u);
    EXPECT_EQ(image->native->getPixel32(0, 0) >> 24, 0u);

    core::TraceCapture trace;
    // These bytes start like a PNG file but hold no picture. The result is still an image with a
    // bitmap, 1 by 1, and the failure shows in the trace.
    const auto blank = Image::makeFromBytes({0x89, 'P', 'N', 'G', 1, 2, 3});
    EXPECT_EQ(blank->getWidth(), 1);
    EXPECT_EQ(blank->getHeight(), 1);
    ASSERT_TRUE(blank->native);
    EXPECT_EQ(blank->native->width(), 1);
    EXPECT_TRUE(trace.contains("problem loading image: "));
}

}  // namespace
