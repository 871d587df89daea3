/*
 * Checks how the program chooses its frame size, reads the full screen option from the save file
 * and runs headless from start to end. Screen sizes are handed to Capabilities, and the outcome is
 * read from what Main returns, from Config and from the frame written to disk. Much of this is
 * static state shared by the tests, so the fixtures put it back in TearDown. The runs can replace
 * the first scene with an empty one, which counts how often it is made and stays readable after
 * the program has ended.
 */
#include <gtest/gtest.h>

#include <chrono>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/ClassInfo.h"
#include "core/Object.h"
#include "init/Config.h"
#include "init/Main.h"
#include "platform/BitmapData.h"
#include "platform/Capabilities.h"
#include "platform/Files.h"
#include "platform/LaunchOptions.h"
#include "qor/FlashBox.h"
#include "qor/Machine.h"
#include "qor/game/Scene.h"
#include "qor/json/JSON.h"

namespace fs = std::filesystem;
using init::Config;
using init::Main;

namespace {

class ScreenTest : public ::testing::Test {
protected:
    // The screen size and the option are static, so the last case's values would otherwise carry
    // over into the next test.
    void TearDown() override {
        platform::Capabilities::reset();
        Main::fullScreen = true;
    }
};

TEST_F(ScreenTest, TheWindowFitsAnyScreen) {
    struct Case {
        const char* what;
        double x, y;
        bool fullScreen;
        int width, height;
    } cases[] = {
        {"4:3", 1024, 768, false, 819, 512},
        {"4:3 large", 1600, 1200, false, 1280, 800},
        {"16:9", 1920, 1080, false, 1382, 864},
        {"16:9 laptop", 1366, 768, false, 983, 614},
        {"16:9 4K: capped", 3840, 2160, false, 1536, 960},
        {"16:10", 1920, 1200, false, 1536, 960},
        {"16:10 small", 1280, 800, false, 1024, 640},
        {"21:9", 2560, 1080, false, 1382, 864},
        {"21:9 tall: capped", 3440, 1440, false, 1536, 960},
        {"portrait", 1080, 1920, false, 864, 540},
        {"portrait tablet", 768, 1024, false, 614, 384},
        {"tiny", 320, 240, false, 256, 160},
        {"two pixels", 2, 2, false, 1, 1},
        {"fractions truncate", 1920.9, 1080.9, false, 1382, 864},
        {"reads 0", 0, 0, false, 1280, 800},
        {"reads 1", 1, 1, false, 1280, 800},
        {"width 0, height large", 0, 1080, false, 1280, 800},
        {"height 1, width large", 5000, 1, false, 1280, 800},
        {"width under 2 truncates to 1", 1.9, 1080, false, 1280, 800},
        {"full screen", 1920, 1080, true, 1920, 1080},
        {"full screen portrait", 1080, 1920, true, 1080, 1920},
        {"full screen 21:9, fractions", 2560.7, 1080.2, true, 2560, 1080},
        {"full screen that cannot be asked", 0, 0, true, 1280, 800},
        {"full screen one pixel high", 1920, 1, true, 1280, 800},
    };
    for (const auto& c : cases) {
        platform::Capabilities::setScreenResolution(c.x, c.y);
        Main::fullScreen = c.fullScreen;
        EXPECT_EQ(Main::calculateResolution(), (std::vector<int>{c.width, c.height})) << c.what;
    }
}

// The saved options' class as the game registers it, for as long as the game does not.
class StandInSavedData : public core::Object {
public:
    bool fullScreen = true;
    // The class description is a function static, so the reference given to the registry stays
    // valid after the test that registered it. The second static runs its lambda once, so repeated
    // calls do not add the field again.
    static const core::ClassInfo& info() {
        static core::ClassInfo made("init.SavedData", &core::Object::staticClass(),
                                    [] { return std::static_pointer_cast<core::Object>(std::make_shared<StandInSavedData>()); });
        static bool ready = [] {
            made.addField(core::FieldInfo{
                "fullScreen", [](const core::Object& o) { return core::Dynamic(static_cast<const StandInSavedData&>(o).fullScreen); },
                [](core::Object& o, const core::Dynamic& v) { static_cast<StandInSavedData&>(o).fullScreen = v.asBool(); }});
            return true;
        }();
        (void)ready;
        return made;
    }
    const core::ClassInfo& getClass() const override { return info(); }
    const std::vector<std::string>& getFields() const override {
        static const std::vector<std::string> saved{"fullScreen"};
        return saved;
    }
};

class SavedOptionsTest : public ::testing::Test {
protected:
    // The process id keeps test programs that run at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("vellumar-start-" + std::to_string(getpid()));
    void SetUp() override {
        fs::create_directories(root);
        platform::Files::setSaveDir(root.string());
        if (!core::Registry::find("init.SavedData")) core::Registry::add(StandInSavedData::info());
        Main::fullScreen = true;
    }
    // The first scene's maker captures this fixture, so it must be dropped before the fixture is
    // destroyed. Files is reset before the folder it was pointed at is removed.
    void TearDown() override {
        Main::fullScreen = true;
        Main::firstScene = nullptr;
        Config::reset();
        platform::Capabilities::reset();
        platform::Files::reset();
        fs::remove_all(root);
    }
    // The stream is a temporary that closes at the end of the statement, so the whole text is
    // written before a test reads the file. Earlier contents are replaced.
    void save(const std::string& text) { std::ofstream(root / "save.dat") << text; }

    // A headless run of the program on the game's data, saving in the test's folder.
    platform::LaunchOptions headless() const {
        platform::LaunchOptions options;
        options.headless = true;
        options.dataDir = std::string(VELLUMAR_SOURCE_DIR) + "/data";
        options.saveDir = root.string();
        return options;
    }

    // The program starts on an empty scene that steps without the focus, kept in `first`.
    void startOnAnEmptyScene() {
        Main::firstScene = [this] {
            ++scenesMade;
            first = qor::game::Scene::create();
            first->updateDespiteNoFocus = true;
            return first;
        };
    }
    std::shared_ptr<qor::game::Scene> first;
    int scenesMade = 0;
};

TEST_F(SavedOptionsTest, TheFullScreenOptionComesFromTheSavedOptionsOnly) {
    struct Case {
        const char* what;
        std::string text;
        bool fullScreen;
    } cases[] = {
        {"a plain object, compressed", qor::json::JSON::encodeAndCompress(core::Dynamic::newMap()), true},
        {"not the saved options", R"(json/{"fullScreen":false})", true},
        {"does not parse", R"(json/{"fullScreen":fal)", true},
        {"compressed garbage", "jsnc/!!!!", true},
        {"not JSON at all", "\x01\x02 save", true},
        {"an unknown class", R"(json/{"fullScreen":false,"proto":"init.NoSuchThing"})", true},
    };
    // A readable false is not enough: the option counts only inside an object of the saved
    // options' class, so each of these texts gives full screen. Reading must also leave the file
    // byte for byte as it was.
    for (const auto& c : cases) {
        save(c.text);
        Main::fullScreen = true;
        EXPECT_EQ(Main::readFullScreenOption(), c.fullScreen) << c.what;
        std::ifstream in(root / "save.dat");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text) << "left untouched: " << c.what;
    }
    auto options = std::make_shared<StandInSavedData>();
    options->fullScreen = false;
    save(qor::json::JSON::encodeAndCompress(core::Dynamic(std::static_pointer_cast<core::Object>(options))));
    EXPECT_FALSE(Main::readFullScreenOption());
    // The copy still says false while save.dat is gone, so the true result below also shows that a
    // .tmp file is not taken as a save. Renamed to .bak, the same bytes do count.
    fs::copy_file(root / "save.dat", root / "save.dat.tmp");
    fs::remove(root / "save.dat");
    Main::fullScreen = true;
    EXPECT_TRUE(Main::readFullScreenOption()) << "no file: full screen";

    // A damaged or empty file gives way to the save before it, as the profiles do.
    fs::rename(root / "save.dat.tmp", root / "save.dat.bak");
    for (const char* damaged : {"", "jsnc/!!!!"}) {
        save(damaged);
        Main::fullScreen = true;
        EXPECT_FALSE(Main::readFullScreenOption()) << "'" << damaged << "'";
    }
}

TEST_F(SavedOptionsTest, AnEmptySaveStartsTheProgramAtOnce) {
    save("");
    auto options = headless();
    options.windowed = true;
    options.ticks = 5;
    startOnAnEmptyScene();
    // The time measured covers the whole run, start and end included, and the steady clock is not
    // moved by changes to the system time.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Main::run(options), 0);
    EXPECT_EQ(scenesMade, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
}

TEST_F(SavedOptionsTest, TheProgramRunsHeadlessAndWritesItsLastFrame) {
    auto options = headless();
    options.windowed = true;
    options.ticks = 30;
    options.screenshot = (root / "frame.png").string();
    startOnAnEmptyScene();
    platform::Capabilities::setScreenResolution(1920, 1080);
    EXPECT_EQ(Main::run(options), 0);
    EXPECT_EQ(scenesMade, 1);
    EXPECT_EQ(Config::devicePixelWidth, 1382) << "a window on a 1920 by 1080 screen";
    EXPECT_EQ(Config::devicePixelHeight, 864);
    // The game area is 960 by 600, so the height ratio is 864 / 600 = 1.44. The width ratio is
    // slightly lower, about 1.4396, because the width was cut from 1382.4 to whole pixels.
    EXPECT_DOUBLE_EQ(Config::deviceGameWidthRatio, 1382 / 960.0);
    EXPECT_DOUBLE_EQ(Config::deviceGameHeightRatio, 1.44);
    const auto frame = platform::BitmapData::load((root / "frame.png").string());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), 1382);
    EXPECT_EQ(qor::Machine::singleton, nullptr) << "everything released";
}

// Full screen on a screen of another shape than the game's 16:10 would stretch the picture:
// the frame is the largest 16:10 area of the screen instead (the platform centres it between
// bars), with one ratio to the game area both ways.
TEST_F(SavedOptionsTest, TheFrameKeepsTheGamesProportionsOnAnyScreen) {
    struct Case {
        const char* what;
        double x, y;
        bool windowed;
        int width, height;
    } cases[] = {
        {"full screen 16:9", 1920, 1080, false, 1728, 1080},
        {"full screen 5:4", 1280, 1024, false, 1280, 800},
        {"full screen 16:10", 1680, 1050, false, 1680, 1050},
        {"full screen portrait", 1080, 1920, false, 1080, 675},
        {"a window within a pixel of 16:10 keeps its size", 1920, 1080, true, 1382, 864},
    };
    // On 1920 by 1080 the height limits the frame, to 1080 * 1.6 = 1728 wide; on 1080 by 1920 the
    // width does, to 1080 / 1.6 = 675 high. The window's two ratios differ by about 0.0004, within
    // the 0.002 allowed. The cases write to one file but each has its own size, so a frame left by
    // the case before would fail the checks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto options = headless();
        options.windowed = c.windowed;
        options.ticks = 2;
        options.screenshot = (root / "frame.png").string();
        platform::Capabilities::setScreenResolution(c.x, c.y);
        EXPECT_EQ(Main::run(options), 0);
        EXPECT_EQ(Config::devicePixelWidth, c.width);
        EXPECT_EQ(Config::devicePixelHeight, c.height);
        EXPECT_NEAR(Config::deviceGameWidthRatio, Config::deviceGameHeightRatio, 0.002) << "no stretch";
        const auto frame = platform::BitmapData::load((root / "frame.png").string());
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->width(), c.width);
        EXPECT_EQ(frame->height(), c.height);
        // Clears the sizes this run stored, so that the next case starts without them.
        Config::reset();
    }
}

TEST_F(SavedOptionsTest, AHeadlessScriptRunWithoutALengthEndsAfterItsLastInput) {
    const auto script = root / "script.txt";
    {
        // The later tick is written first, so the end must come from the highest tick, 12, and not
        // from the last line. The enclosing block closes the file before the program reads it.
        std::ofstream out(script);
        out << "12 keydown 65\n5 mousemove 10 10\n";
    }
    auto options = headless();
    options.input = script.string();
    startOnAnEmptyScene();
    EXPECT_EQ(Main::run(options), 0);
    ASSERT_TRUE(first);
    // The scene outlives the run because the fixture holds a pointer to it. Its count may be off
    // by 2 from the expected length.
    EXPECT_NEAR(first->ticks, 12 + Main::SCRIPT_TAIL_TICKS, 2) << "the program stopped on its own";
}

TEST_F(SavedOptionsTest, ErrorsReachingTheTopGiveANonZeroStatus) {
    // The screenshot's folder does not exist, so the frame cannot be written. The count passed to
    // run must match the entries here, the program's name included.
    const char* bad[] = {"vellumar", "--headless", "--ticks", "2", "--screenshot", "/no/such/folder/x.png"};
    testing::internal::CaptureStderr();
    const int status = Main::run(6, bad);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(status, 0);
    EXPECT_NE(err.find("Error : "), std::string::npos) << err;
}

}  // namespace
