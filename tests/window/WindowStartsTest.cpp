// The windowed game started thirty times, one after another, on one virtual display with no
// other program on it: every start must show its window (mapped on the screen, under the
// game's title). A start that connects to the display twice, once for the screen's size and
// once for the window, leaves it without a client in between, and a display that starts
// afresh then refuses the second connection: the game ended at once. Each start is ended as
// soon as its window shows: the other windowed runs check how the game ends.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ChildProcess.h"
#include "GameProgram.h"
#include "VirtualDisplay.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStarts = 30;

// Polls until the game's window is on the screen; false once the game has ended or the
// time is up.
bool windowShown(window::VirtualDisplay& display, window::ChildProcess& game, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until && game.running()) {
        if (display.findWindow("Vellumar").width > 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

}  // namespace

TEST(WindowStarts, EveryWindowedStartShowsItsWindow) {
    if (!fs::exists(window::gameProgram())) GTEST_SKIP() << "the game program is not built";
    const fs::path dir = fs::temp_directory_path() / ("vellumar-starts-" + std::to_string(getpid()));
    fs::create_directories(dir);
    window::VirtualDisplay display;
    // A display with no other program on it: it starts afresh whenever its last client leaves,
    // and refuses a connection while it does.
    if (!display.start(1280, 800, (dir / "xvfb.log").string(), true)) GTEST_SKIP() << display.error();
    const std::vector<std::string> args{"--data", std::string(VELLUMAR_SOURCE_DIR) + "/data", "--windowed",
                                        "--save-dir", dir.string()};
    for (int start = 1; start <= kStarts; ++start) {
        window::ChildProcess game;
        const std::string log = (dir / ("game-" + std::to_string(start) + ".log")).string();
        ASSERT_TRUE(game.start(window::gameProgram().string(), args, window::onDisplay(display.name()), log));
        const bool shown = windowShown(display, game, 30);
        game.stop(0);
        ASSERT_TRUE(shown) << "start " << start << " of " << kStarts << " showed no window; its output:\n"
                           << std::ifstream(log).rdbuf();
    }
    fs::remove_all(dir);
}
