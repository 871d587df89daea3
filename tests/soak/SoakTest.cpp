// The whole game, headless, on seeded streams of random input (the soak of tools/soakrun),
// under the sanitizers: nothing may throw, crash, stall or stop by itself, and the save the
// run leaves behind must be one the game reads. Three seeds of 5,500 ticks, each its own
// test so that they run side by side; tools/soak plays any seed for as long as a change needs.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "SoakRun.h"

namespace fs = std::filesystem;

namespace {

constexpr int TICKS = 5500;

class Soak : public ::testing::TestWithParam<std::uint32_t> {
protected:
    void SetUp() override { fs::create_directories(root); }
    void TearDown() override { fs::remove_all(root); }

    fs::path root = fs::temp_directory_path() / ("vellumar-soak-test-" + std::to_string(getpid()));
};

TEST_P(Soak, RandomInputRunsCleanAndLeavesAReadableSave) {
    soak::SoakRun::Options options;
    options.seed = GetParam();
    options.ticks = TICKS;
    options.dataDir = std::string(VELLUMAR_SOURCE_DIR) + "/data";
    options.saveDir = root.string();
    const auto r = soak::SoakRun::run(options);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.ticks, TICKS);
    // It played: most clicks found something to press, and the game left the menu.
    EXPECT_GT(r.tally.targetClicks, 2 * r.tally.randomClicks);
    EXPECT_TRUE(r.scenes.count("scenes.GalaxyScene")) << "never reached the map";
}

// Seeds whose runs leave the menus for the game within their ticks (3 stays in the menus).
INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Values(1u, 6u, 7u));

}  // namespace
