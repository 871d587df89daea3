// The real program in a real window: a virtual X server (Xvfb), the game started windowed
// or full screen on it with the X11 video driver, and a short road through the main menu
// played with real X input (the pointer moved and clicked, keys typed, through the server):
// Start, New, a name typed, Enter, the campaign card. Each click must bring the screen it
// should (read off the screen itself), the captain must reach "save.dat" under the typed
// name, and the picture must keep its proportions: on a 16:9 screen in full screen, or in a
// window the player resized to another shape, it stands centred between black bars, and the
// clicks still land on their buttons. The screens go to
// build/window/ for a person to look at. Where Xvfb or xdotool is missing or the server
// cannot start, the test is skipped, never passed.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

#include "ChildProcess.h"
#include "GameProgram.h"
#include "VirtualDisplay.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "base/SavedData.h"
#include "platform/BitmapData.h"
#include "platform/Files.h"
#include "platform/Letterbox.h"
#include "qor/json/JSON.h"

namespace fs = std::filesystem;
using window::VirtualDisplay;

namespace {

constexpr int GAME_WIDTH = 960;  // game units, the frame's proportions
constexpr int GAME_HEIGHT = 600;

// A rectangle of the game area in game units.
struct Area {
    double x0, y0, x1, y1;
};

// Where the screens of the road draw what tells them apart. Text is near white; the
// campaign card's planet orange; the demo battle behind the menu is neither.
constexpr Area START_LABEL{465, 293, 500, 303};     // the main menu's "Start"
constexpr Area NEW_LABEL{684, 142, 710, 153};       // the captains' list's "New"
constexpr Area NAME_FIELD{441, 131, 536, 143};      // the new captain's name, "(Enter Name)" at first
constexpr Area NAME_FIELD_TAIL{490, 131, 536, 143}; // past the end of a short name
constexpr Area CAMPAIGN_PLANET{280, 165, 365, 255}; // the campaign card's planet, once the card stands
// The buttons' centres.
constexpr double START_X = 480, START_Y = 298;
constexpr double NEW_X = 694, NEW_Y = 153;
constexpr double CAMPAIGN_X = 480, CAMPAIGN_Y = 210;

bool nearWhite(std::uint32_t p) { return ((p >> 16) & 0xFF) > 140 && ((p >> 8) & 0xFF) > 140 && (p & 0xFF) > 140; }
bool orange(std::uint32_t p) {
    const unsigned r = (p >> 16) & 0xFF, b = p & 0xFF;
    return r > 150 && r > b + 80;
}

class WindowedRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(window::gameProgram())) GTEST_SKIP() << "the game program is not built";
        if (!window::onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed (./test.sh installs it)";
        fs::create_directories(dir);
        fs::create_directories(shots);
    }
    void TearDown() override {
        game.stop(0);
        fs::remove_all(dir);
    }

    // Starts the server and the game on it, the screens kept under `name`; false (the test
    // skipped) when the server cannot start.
    bool open(const std::string& name, int screenWidth, int screenHeight, bool windowed) {
        label = name;
        if (!display.start(screenWidth, screenHeight, (dir / "xvfb.log").string())) return false;
        std::vector<std::string> args{"--data", std::string(VELLUMAR_SOURCE_DIR) + "/data", "--seed", "1",
                                      "--save-dir", dir.string(), "--screenshot", (dir / "last.png").string()};
        if (windowed) args.push_back("--windowed");
        EXPECT_TRUE(game.start(window::gameProgram().string(), args, window::onDisplay(display.name()),
                               (dir / "game.log").string()));
        return true;
    }

    // Polls the screen until the test holds; false after the deadline (or when the game ended).
    bool waitFor(const std::string& what, const std::function<bool()>& test, double seconds = 60) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until && game.running()) {
            screen = display.capture();
            if (screen && test()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        ADD_FAILURE() << "waited in vain for " << what << (game.running() ? "" : " (the game ended)")
                      << "; the screen as it stood is in " << keep("failed-" + label) << ", the game's output in "
                      << keepLog();
        return false;
    }

    // The share of the area's pixels on the screen that pass the test.
    double share(const Area& a, bool (*test)(std::uint32_t)) const {
        int hits = 0, count = 0;
        for (int y = screenY(a.y0); y < screenY(a.y1); ++y)
            for (int x = screenX(a.x0); x < screenX(a.x1); ++x, ++count)
                if (test(screen->getPixel32(x, y))) ++hits;
        return count ? static_cast<double>(hits) / count : 0;
    }
    bool shows(const Area& a) const { return share(a, nearWhite) > 0.08; }
    bool blank(const Area& a) const { return share(a, nearWhite) < 0.03; }

    int screenX(double gameX) const { return where.x + picture.x + static_cast<int>(gameX * picture.width / GAME_WIDTH); }
    int screenY(double gameY) const { return where.y + picture.y + static_cast<int>(gameY * picture.height / GAME_HEIGHT); }

    void clickAt(double gameX, double gameY) {
        ASSERT_TRUE(display.moveTo(screenX(gameX), screenY(gameY)));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_TRUE(display.click());
    }

    std::string keep(const std::string& name) const {
        const std::string path = (shots / (name + ".png")).string();
        if (screen) screen->savePNG(path);
        return path;
    }

    fs::path keepLog() const {
        const fs::path log = shots / ("failed-" + label + ".log");
        std::error_code ignored;
        fs::copy_file(dir / "game.log", log, fs::copy_options::overwrite_existing, ignored);
        return log;
    }

    // The game's window once it has the size the test asks for, and the picture fitted in it.
    bool waitForTheWindow(const std::string& what, const std::function<bool()>& sized, double seconds) {
        const bool found = waitFor(what, [&] {
            where = display.findWindow("Vellumar");
            return sized();
        }, seconds);
        if (found) picture = platform::Letterbox::fit(GAME_WIDTH, GAME_HEIGHT, where.width, where.height);
        return found;
    }

    // The main menu shown in the window.
    void waitForTheMenu(const std::string& what, double seconds) {
        ASSERT_TRUE(waitFor(what, [&] { return shows(START_LABEL); }, seconds));
        keep(label + "-menu");
    }

    // The window, and the main menu in it once the loader is done.
    void openTheMenu() {
        ASSERT_TRUE(waitForTheWindow("the window", [&] { return where.width > 0; }, 30));
        waitForTheMenu("the main menu", 90);
    }

    // Start on the main menu brings the captains' list.
    void clickStart() {
        clickAt(START_X, START_Y);
        ASSERT_TRUE(waitFor("the captains' list after Start", [&] { return shows(NEW_LABEL) && blank(START_LABEL); }));
        keep(label + "-captains");
    }

    // The window's pixels beside the picture (left and right, or above and below) are black.
    void expectBars() const {
        for (int x : {0, picture.x / 2, picture.x - 1, picture.x + picture.width, where.width - 1})
            for (int y : {0, where.height / 2, where.height - 1})
                if (picture.x > 0) {
                    EXPECT_EQ(screen->getPixel(where.x + x, where.y + y), 0u) << "the bar at " << x << ", " << y;
                }
        for (int y : {0, picture.y / 2, picture.y - 1, picture.y + picture.height, where.height - 1})
            for (int x : {0, where.width / 2, where.width - 1})
                if (picture.y > 0) {
                    EXPECT_EQ(screen->getPixel(where.x + x, where.y + y), 0u) << "the bar at " << x << ", " << y;
                }
    }

    // The road from the main menu to a new campaign captain, checked screen by screen.
    void playTheMenuRoad() {
        openTheMenu();
        if (HasFatalFailure()) return;
        clickStart();
        if (HasFatalFailure()) return;
        clickAt(NEW_X, NEW_Y);
        ASSERT_TRUE(waitFor("the new captain after New", [&] { return shows(NAME_FIELD_TAIL) && blank(NEW_LABEL); }));
        ASSERT_TRUE(display.type("Dava"));
        ASSERT_TRUE(waitFor("the typed name", [&] { return shows(NAME_FIELD) && blank(NAME_FIELD_TAIL); }));
        keep(label + "-name");
        ASSERT_TRUE(display.key("Return"));
        ASSERT_TRUE(waitFor("the campaign card after Enter", [&] { return share(CAMPAIGN_PLANET, orange) > 0.6; }));
        keep(label + "-cards");
        clickAt(CAMPAIGN_X, CAMPAIGN_Y);
        ASSERT_TRUE(waitFor("the captain saved on the campaign", [&] { return savedCaptain() == "Dava on the campaign"; }));
        ASSERT_TRUE(waitFor("the campaign card gone", [&] { return share(CAMPAIGN_PLANET, orange) < 0.05; }));
        keep(label + "-campaign");
    }

    // The captain saved in the save folder, read with the game's own reader: "NAME on the
    // campaign" once the campaign's story quest is his.
    std::string savedCaptain() const {
        platform::Files::setSaveDir(dir.string());
        const auto text = platform::Files::readText("save.dat");
        platform::Files::reset();
        if (!text) return "(no save.dat)";
        try {
            const auto data = qor::json::JSON::decode(*text).as<base::SavedData>();
            if (!data || data->profiles.size() != 1 || !data->profiles[0]) return "(not one captain)";
            const auto& captain = *data->profiles[0];
            const bool campaign = !captain.quests.empty() && captain.quests[0] && captain.quests[0]->mainQuest;
            return captain.name + (campaign ? " on the campaign" : "");
        } catch (const std::exception& e) {
            return std::string("(unreadable: ") + e.what() + ")";
        }
    }

    // Stops the game as the window's close would (SDL takes SIGTERM for a quit): it must end
    // cleanly, sanitizers included, and write its last frame.
    void closeTheGame(int frameWidth, int frameHeight) {
        EXPECT_EQ(game.stop(30), 0) << "the game's output is in " << keepLog();
        const auto last = platform::BitmapData::load((dir / "last.png").string());
        ASSERT_TRUE(last) << "the game wrote no screenshot";
        EXPECT_EQ(last->width(), frameWidth);
        EXPECT_EQ(last->height(), frameHeight);
    }

    fs::path dir = fs::temp_directory_path() / ("vellumar-window-" + std::to_string(getpid()));
    fs::path shots = fs::path(VELLUMAR_SOURCE_DIR) / "build" / "window";
    std::string label;
    VirtualDisplay display;
    window::ChildProcess game;
    VirtualDisplay::Place where;
    platform::Letterbox picture;
    std::shared_ptr<platform::BitmapData> screen;
};

TEST_F(WindowedRun, AWindowIsPlayedWithRealClicksAndKeys) {
    if (!open("windowed", 1280, 800, true)) GTEST_SKIP() << display.error();
    playTheMenuRoad();
    if (HasFatalFailure()) return;
    // Four fifths of the 1280 by 800 screen, centred, filled by the picture.
    EXPECT_EQ(where.width, 1024);
    EXPECT_EQ(where.height, 640);
    EXPECT_EQ(picture.width, 1024);
    closeTheGame(1024, 640);
}

TEST_F(WindowedRun, FullScreenOnAWiderScreenKeepsTheProportionsAndTheClicksOnTarget) {
    if (!open("full-screen", 1600, 900, false)) GTEST_SKIP() << display.error();
    playTheMenuRoad();
    if (HasFatalFailure()) return;
    EXPECT_EQ(where.width, 1600) << "the window covers the screen";
    EXPECT_EQ(where.height, 900);
    // The 16:10 picture, 1440 by 900, between two black bars of 80 pixels.
    EXPECT_EQ(picture.x, 80);
    EXPECT_EQ(picture.width, 1440);
    expectBars();
    closeTheGame(1440, 900);
}

TEST_F(WindowedRun, AResizedWindowKeepsTheProportionsAndTheClicksOnTarget) {
    if (!open("resized", 1280, 800, true)) GTEST_SKIP() << display.error();
    openTheMenu();
    if (HasFatalFailure()) return;
    // The player makes the window wide and low: the picture, 800 by 500, stands in its middle.
    ASSERT_TRUE(display.resize("Vellumar", 1200, 500));
    ASSERT_TRUE(waitForTheWindow("the window resized", [&] { return where.width == 1200 && where.height == 500; }, 20));
    EXPECT_EQ(picture.x, 200);
    EXPECT_EQ(picture.width, 800);
    waitForTheMenu("the menu in the resized window", 60);
    if (HasFatalFailure()) return;
    expectBars();
    clickStart();
    if (HasFatalFailure()) return;
    closeTheGame(1024, 640);
}

}  // namespace
