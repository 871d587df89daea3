// The game loop asks the driver whether the frame it was handed is drawn, without waiting for
// it: Mesa's software OpenGL (Xvfb's) draws a frame on a thread of its own, and the loop shows
// the frame only once it is drawn, stepping the game meanwhile. A frame dear enough to take
// the driver a while must read as being drawn at once, and as drawn once the driver is through.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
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

// Opens the platform's window on the display and lets the loop hand the driver one dear frame
// (a see-through colour blended over the whole window, many times). Runs in the test's child,
// which says what it found and ends with status 0 when the fence told both states apart.
void handOverADearFrame(const std::string& display) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    platform::Lib::setHeadless(false);
    platform::Lib::create(nullptr, 640, 400, 60, 0x203040, platform::Lib::HARDWARE, "driver fence");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(platform::Video::renderer(), &info);
    if (std::string(info.name).rfind("opengl", 0) != 0) {
        std::fprintf(stderr, "no OpenGL renderer here (%s)\n", info.name);
        std::_Exit(0);
    }
    const auto bitmap = platform::BitmapData::create(64, 64, true, 0x80FF8040);
    auto timer = platform::Timer::create(10);
    timer->run = [&bitmap] {
        auto& g = platform::Lib::current()->graphics();
        g.clear();
        const std::vector<double> whole{0, 0, 640, 0, 0, 400, 640, 400};
        for (int layer = 0; layer < 300; ++layer) {
            g.beginBitmapFill(bitmap, nullptr, false, true);
            g.drawTriangles(whole, std::vector<int>{0, 1, 3, 0, 3, 2}, std::vector<double>{0, 0, 1, 0, 0, 1, 1, 1});
            g.endFill();
        }
    };
    timer->start();
    platform::Lib::stopAfterTimerEvents(1);
    platform::Lib::run();
    if (platform::Video::presents() != 1) std::_Exit(2);
    const bool busyAtOnce = platform::Video::drawing();
    // Asked again and again for a minute at most.
    bool busyAfterAWait = busyAtOnce;
    for (int ms = 0; ms < 60000 && busyAfterAWait; ++ms) {
        SDL_Delay(1);
        busyAfterAWait = platform::Video::drawing();
    }
    std::fprintf(stderr, "busy at once %d, after a wait %d\n", busyAtOnce, busyAfterAWait);
    std::_Exit(busyAtOnce && !busyAfterAWait ? 0 : 3);
}

}  // namespace

TEST(DriverFence, AFrameReadsAsDrawingUntilTheDriverIsThrough) {
    const fs::path dir = fs::temp_directory_path() / ("vellumar-driver-fence-" + std::to_string(getpid()));
    fs::create_directories(dir);
    window::VirtualDisplay display;
    if (!display.start(640, 400, (dir / "xvfb.log").string())) GTEST_SKIP() << display.error();
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(handOverADearFrame(display.name()), testing::ExitedWithCode(0),
                "busy at once 1, after a wait 0|no OpenGL renderer here");
    fs::remove_all(dir);
}
