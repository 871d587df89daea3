// The pixels the driver fills to draw a frame are counted for the frame figures (--stats): every
// draw's own, over each other. A frame of the background and a see-through picture laid three
// times over the same rectangle fills the window once and the rectangle three times more.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "VirtualDisplay.h"
#include "platform/BitmapData.h"
#include "platform/Graphics.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "platform/Timer.h"
#include "platform/Video.h"

#include <SDL.h>

namespace fs = std::filesystem;

namespace {

constexpr int WIDTH = 640, HEIGHT = 400;
constexpr int OVER = 3;  // times the picture is laid

// Opens the platform's window on the display and draws two frames: the counted one, and one
// after it that has its count read. Runs in the test's child, which says what it counted.
void countAFrame(const std::string& display) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    platform::Lib::setHeadless(false);
    platform::Lib::create(nullptr, WIDTH, HEIGHT, 60, 0x203040,
                          platform::Lib::HARDWARE | platform::Lib::COUNT_PIXELS, "filled pixels");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(platform::Video::renderer(), &info);
    if (std::string(info.name).rfind("opengl", 0) != 0) {
        std::fprintf(stderr, "no OpenGL renderer here (%s)\n", info.name);
        std::_Exit(0);
    }
    const auto bitmap = platform::BitmapData::create(64, 64, true, 0x80FF8040);
    auto timer = platform::Timer::create(10);
    int tick = 0;
    timer->run = [&] {
        auto& g = platform::Lib::current()->graphics();
        g.clear();
        // The second frame moves the picture, so that it is drawn and the first one's count read.
        const double x = ++tick == 1 ? 100 : 300, y = 100;
        const std::vector<double> rectangle{x, y, x + 200, y, x, y + 100, x + 200, y + 100};
        for (int layer = 0; layer < OVER; ++layer) {
            g.beginBitmapFill(bitmap, nullptr, false, true);
            g.drawTriangles(rectangle, std::vector<int>{0, 1, 3, 0, 3, 2}, std::vector<double>{0, 0, 1, 0, 0, 1, 1, 1});
            g.endFill();
        }
    };
    timer->start();
    platform::Lib::stopAfterTimerEvents(2);
    platform::Lib::run();
    std::fprintf(stderr, "frames %d, filled %.0f\n", platform::Video::presents(), platform::Video::pixelsFilledSoFar());
    std::_Exit(0);
}

}  // namespace

TEST(FilledPixels, AFrameCountsEveryDrawsPixelsOverEachOther) {
    const fs::path dir = fs::temp_directory_path() / ("vellumar-filled-pixels-" + std::to_string(getpid()));
    fs::create_directories(dir);
    window::VirtualDisplay display;
    if (!display.start(WIDTH, HEIGHT, (dir / "xvfb.log").string())) GTEST_SKIP() << display.error();
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::string counted = "frames 2, filled " + std::to_string(WIDTH * HEIGHT + OVER * 200 * 100);
    EXPECT_EXIT(countAFrame(display.name()), testing::ExitedWithCode(0), counted + "\n|no OpenGL renderer here");
    fs::remove_all(dir);
}
