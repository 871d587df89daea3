#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "init/Main.h"
#include "platform/BitmapData.h"
#include "platform/LaunchOptions.h"
#include "qor/Config.h"
#include "scenes/EngineDemoScene.h"

namespace fs = std::filesystem;

// The whole program, headless, on the demo scene: a scripted click presses the panel's
// button through the real host, mouse, interface layers and button plugin.
TEST(EngineDemoScene, AScriptedClickPressesTheLaunchButton) {
    const fs::path root = fs::temp_directory_path() / ("vellumar-demo-" + std::to_string(getpid()));
    fs::create_directories(root);
    platform::LaunchOptions options;
    options.headless = true;
    options.ticks = 120;
    options.input = std::string(VELLUMAR_FIXTURES) + "/demo-press.txt";
    options.screenshot = (root / "demo.png").string();
    options.dataDir = std::string(VELLUMAR_SOURCE_DIR) + "/data";
    options.saveDir = root.string();
    scenes::EngineDemoScene::totalPresses = 0;
    init::Main::firstScene = [] { return scenes::EngineDemoScene::create(); };

    EXPECT_EQ(init::Main::run(options), 0);

    init::Main::firstScene = nullptr;
    EXPECT_EQ(scenes::EngineDemoScene::totalPresses, 1);
    auto frame = platform::BitmapData::load(options.screenshot);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), 1280);
    qor::Config::reset();
    fs::remove_all(root);
}
