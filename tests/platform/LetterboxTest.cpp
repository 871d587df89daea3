#include <gtest/gtest.h>

#include <array>

#include "platform/Letterbox.h"

using platform::Letterbox;

// Where a 1280 by 800 frame stands in windows of several shapes, and where window points
// land in the frame: the frame's corners and centre must come back to the same frame pixels
// whatever the window, and the bars must lie outside the frame.
TEST(LetterboxTest, TheFrameKeepsItsProportionsAndTheMouseItsTarget) {
    struct Case {
        const char* what;
        int windowWidth, windowHeight;
        int x, y, width, height;
    } cases[] = {
        {"the frame's own size", 1280, 800, 0, 0, 1280, 800},
        {"the same shape, larger", 1920, 1200, 0, 0, 1920, 1200},
        {"the same shape, smaller", 640, 400, 0, 0, 640, 400},
        {"wider: bars left and right", 1920, 1080, 96, 0, 1728, 1080},
        {"wider still", 1600, 900, 80, 0, 1440, 900},
        {"taller: bars above and below", 1280, 1024, 0, 112, 1280, 800},
        {"portrait", 900, 1600, 0, 518, 900, 563},
        {"an odd bar is split with the extra pixel after the frame", 1283, 800, 1, 0, 1280, 800},
        {"one pixel off the shape: filled, no one-pixel bar", 1281, 800, 0, 0, 1281, 800},
        {"a rounded window size: filled", 983, 614, 0, 0, 983, 614},
        {"one pixel wide", 1, 1, 0, 0, 1, 1},
    };
    for (const auto& c : cases) {
        const Letterbox box = Letterbox::fit(1280, 800, c.windowWidth, c.windowHeight);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(box.x, c.x);
        EXPECT_EQ(box.y, c.y);
        EXPECT_EQ(box.width, c.width);
        EXPECT_EQ(box.height, c.height);
        // The box's corners are the frame's corners, its centre the frame's centre.
        EXPECT_NEAR(box.frameX(box.x), 0, 1e-9);
        EXPECT_NEAR(box.frameY(box.y), 0, 1e-9);
        EXPECT_NEAR(box.frameX(box.x + box.width), 1280, 1e-9);
        EXPECT_NEAR(box.frameY(box.y + box.height), 800, 1e-9);
        EXPECT_NEAR(box.frameX(box.x + box.width / 2.0), 640, 1e-9);
        // The bars, where there are any, are off the frame.
        if (box.x > 0) {
            EXPECT_LT(box.frameX(0), 0);
        }
        if (box.y > 0) {
            EXPECT_GT(box.frameY(c.windowHeight - 1), 800);
        }
    }
}

TEST(LetterboxTest, APointOfTheFrameIsFoundUnderItsPlaceInTheWindow) {
    // A button at frame pixel (925, 204) in full screen on a 1600 by 900 screen: drawn at
    // 80 + 925 * 1.125 across and 204 * 1.125 down, where a click must find it again.
    const Letterbox box = Letterbox::fit(1280, 800, 1600, 900);
    EXPECT_DOUBLE_EQ(box.frameX(80 + 925 * 1.125), 925);
    EXPECT_DOUBLE_EQ(box.frameY(204 * 1.125), 204);
}

TEST(LetterboxTest, SizesThatPlaceNothingLeavePositionsAsTheyAre) {
    for (const auto& [fw, fh, ww, wh] : {std::array{1280, 800, 0, 0}, std::array{0, 0, 1280, 800},
                                         std::array{1280, 800, -5, 800}, std::array{1280, -1, 1280, 800}}) {
        const Letterbox box = Letterbox::fit(fw, fh, ww, wh);
        EXPECT_EQ(box.x, 0);
        EXPECT_EQ(box.y, 0);
        EXPECT_DOUBLE_EQ(box.frameX(321.5), 321.5);
        EXPECT_DOUBLE_EQ(box.frameY(-7), -7);
    }
}
