// The program's start on the game's data logs no missing picture; with one sheet's table
// renamed away, each picture of it the menu asks for is named once, with the table, and the
// menu comes all the same, drawing nothing where the picture would be.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "init/DownloadableLoader.h"
#include "init/Main.h"
#include "menu/MainMenu.h"
#include "platform/LaunchOptions.h"

namespace fs = std::filesystem;

namespace {

// A headless start on that data folder, long enough for the menu to come and run; its
// standard error.
std::string startOn(const fs::path& data, std::shared_ptr<::menu::MainMenu>& menu) {
    const auto saves = fs::temp_directory_path() / ("vellumar-missing-saves-" + std::to_string(getpid()));
    platform::LaunchOptions options;
    options.headless = true;
    options.seed = 1;
    options.dataDir = data.string();
    options.saveDir = saves.string();
    options.ticks = 600;
    init::Main::firstScene = [] { return init::DownloadableLoader::create(); };
    init::DownloadableLoader::makeMenu = [&menu] { return menu = ::menu::MainMenu::create(); };
    testing::internal::CaptureStderr();
    EXPECT_EQ(init::Main::run(options), 0);
    const std::string log = testing::internal::GetCapturedStderr();
    init::DownloadableLoader::makeMenu = nullptr;
    fs::remove_all(saves);
    return log;
}

int linesWith(const std::string& log, const std::string& text) {
    int n = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(MissingPicture, ACleanStartNamesNone) {
    std::shared_ptr<::menu::MainMenu> menu;
    const std::string log = startOn(fs::path(VELLUMAR_SOURCE_DIR) / "data", menu);
    ASSERT_TRUE(menu) << "the menu never came";
    EXPECT_EQ(linesWith(log, "Missing picture"), 0) << log;
}

TEST(MissingPicture, ASheetRenamedAwayIsNamedOnceAndTheMenuStillComes) {
    // The game's data, each file linked, but for the table of the menu's own sheet.
    const fs::path data = fs::temp_directory_path() / ("vellumar-missing-data-" + std::to_string(getpid()));
    fs::create_directories(data);
    const std::string gone = "mainmenu.json";
    for (const auto& entry : fs::directory_iterator(fs::path(VELLUMAR_SOURCE_DIR) / "data"))
        if (entry.path().filename() != gone) fs::create_symlink(entry.path(), data / entry.path().filename());
    std::shared_ptr<::menu::MainMenu> menu;
    const std::string log = startOn(data, menu);
    fs::remove_all(data);
    ASSERT_TRUE(menu) << "the menu never came";
    EXPECT_GT(menu->ticks, 100) << "the menu ran";
    // The menu asks for both of its pictures: each is named once, with the table.
    EXPECT_EQ(linesWith(log, "Missing picture"), 2) << log;
    EXPECT_EQ(linesWith(log, "Missing picture data: " + gone + " could not be read; mainmenu-logo.png is not drawn."), 1)
        << log;
    EXPECT_EQ(linesWith(log, "Missing picture data: " + gone + " could not be read; mainframe.png is not drawn."), 1)
        << log;
}
