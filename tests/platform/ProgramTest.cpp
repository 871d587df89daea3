#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/BitmapData.h"

namespace fs = std::filesystem;

namespace {

// The game program of this build, beside the test programs.
fs::path program() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "vellumar"; }

int run(const std::string& args) {
    const std::string command = program().string() + " " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(ProgramTest, HeadlessRunWritesAScreenshotOfTheWindowSize) {
    if (!fs::exists(program())) GTEST_SKIP() << "the game program is not built";
    const fs::path dir = fs::path(testing::TempDir()) / ("program-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path shot = dir / "shot.png";
    EXPECT_EQ(run("--headless --ticks 100 --seed 7 --screenshot " + shot.string()), 0);
    auto frame = platform::BitmapData::load(shot.string());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), 1280);  // full screen on the virtual 1280 by 800 screen
    EXPECT_EQ(frame->height(), 800);
    EXPECT_EQ(run("--headless --windowed --ticks 3 --screenshot " + shot.string()), 0);
    EXPECT_EQ(platform::BitmapData::load(shot.string())->width(), 1024);  // four fifths, 16:10

    // A broken input script is refused and the game still runs; bad options end it.
    std::ofstream(dir / "bad.txt") << "1 keydown 32\n2 fly away\n";
    EXPECT_EQ(run("--headless --ticks 3 --input " + (dir / "bad.txt").string()), 0);
    EXPECT_EQ(run("--headless --ticks nope"), 2);
    EXPECT_EQ(run("--headless --ticks 2 --screenshot /no/such/folder/x.png"), 1);
    fs::remove_all(dir);
}
