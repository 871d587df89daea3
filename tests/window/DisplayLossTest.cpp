// The display going away under a window that is drawing: the X server's end reaches the game
// as a broken connection in the middle of whatever Xlib call meets it first, most often while
// a frame's picture is sent. Here the window's connection is cut at a moment the test chooses
// (its socket shut, as a server that has gone leaves it) and a frame is then shown: the game
// must end with the loss said and status 1. It used to die of SIGPIPE on the write, or carry
// on inside Xlib's call and crash in it: of 17 X servers killed under the game in port, one
// ended it with SIGPIPE and one with SIGSEGV.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "VirtualDisplay.h"
#include "platform/Lib.h"
#include "platform/Video.h"

// Xlib's macros (Bool, None, Status) clash with the game's names: its headers come last.
#include <SDL.h>
#include <SDL_syswm.h>

namespace fs = std::filesystem;

namespace {

// Opens the platform's window on the display, cuts its connection and shows frames. Runs in
// the death test's child: it returns only if the game outlived the loss.
void drawOnACutConnection(const std::string& display, int flags) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    platform::Lib::setHeadless(false);
    platform::Lib::create(nullptr, 640, 400, 60, 0x203040, flags, "display loss");
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(platform::Video::window(), &info) || info.subsystem != SDL_SYSWM_X11) return;
    shutdown(ConnectionNumber(info.info.x11.display), SHUT_RDWR);
    for (int frame = 0; frame < 5; ++frame) {
        platform::Video::clear();
        platform::Video::windowChanged();
        platform::Video::present();
        platform::Lib::pump();
    }
}

}  // namespace

TEST(DisplayLoss, AConnectionCutMidFrameEndsTheGameWithTheLossSaid) {
    const fs::path dir = fs::temp_directory_path() / ("vellumar-display-loss-" + std::to_string(getpid()));
    fs::create_directories(dir);
    window::VirtualDisplay display;
    if (!display.start(640, 400, (dir / "xvfb.log").string())) GTEST_SKIP() << display.error();
    GTEST_FLAG_SET(death_test_style, "fast");
    // The renderer the game asks for (OpenGL, Mesa's in software on Xvfb), and SDL's own
    // drawing in software: each sends the frame its own way.
    for (const int flags : {platform::Lib::HARDWARE, 0}) {
        SCOPED_TRACE(flags == 0 ? "software renderer" : "OpenGL renderer");
        EXPECT_EXIT(drawOnACutConnection(display.name(), flags), testing::ExitedWithCode(1),
                    "Error : the display was lost");
    }
    fs::remove_all(dir);
}
