// What a window shows is what drawing every batch of its frame shows, however the window came
// to it: its steady parts laid from layers, moving ships copied from pictures of them, and only
// the parts of the frame that changed drawn at all. Every tenth frame of the recorded battle
// and of the menu's demonstration fight is drawn the window's way and compared, pixel by pixel,
// with the same frame drawn batch by batch: no channel may be further off than the rounding of
// laying premultiplied colours, and of darkening them first where a black cover is left out.
// Drawn with Mesa's software OpenGL through SDL's off-screen video driver; skipped where the
// machine has no OpenGL to draw with.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/SavedData.h"
#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "menu/MainMenu.h"
#include "platform/Files.h"
#include "platform/Video.h"
#include "qor/font/BitmapFont.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/Machine.h"
#include "src/battle/AllPartsBattle.h"
#include "support/WindowedPlatform.h"

namespace {

// Laying a picture of premultiplied colours rounds each channel twice; darkened under a black
// cover left out, once more.
constexpr int ROUNDING = 2;
constexpr int DARKENED_ROUNDING = 3;
constexpr int EVERY = 10;

// A frame as the window's timer draws it: recorded, then drawn into the window. Whether the
// window was drawn (a frame that shows nothing new is not).
bool drawFrame(qor::Machine& machine) {
    machine.drawFrame();
    const int before = platform::Video::presents();
    platform::Video::present();
    return platform::Video::presents() != before;
}

// Counts the frames drawn and compares every tenth; the first two pictures that differ go to
// build/shots/ as NAME-window.png and NAME-batches.png.
class FrameCheck {
public:
    explicit FrameCheck(std::string name) : name_(std::move(name)) {}
    // How far off a channel may be in the frames compared from now on.
    void allow(int rounding) { rounding_ = rounding; }
    void after(qor::Machine& machine, int tick) {
        if (!drawFrame(machine) || ++drawn_ % EVERY) return;
        const std::string folder = std::string(VELLUMAR_SOURCE_DIR) + "/build/shots";
        std::filesystem::create_directories(folder);
        const auto d = support::WindowedPlatform::differenceFromBatches(rounding_, failed_ ? "" : folder + "/" + name_);
        EXPECT_LE(d.most, rounding_) << "frame " << drawn_ << " (tick " << tick << "), pixel " << d.x << ", " << d.y;
        failed_ = failed_ || d.most > rounding_;
        ++compared_;
    }
    int compared() const { return compared_; }

private:
    std::string name_;
    int drawn_ = 0, compared_ = 0;
    int rounding_ = ROUNDING;
    bool failed_ = false;
};

class WindowedBattle : public battle_test::AllPartsBattleOn<support::WindowedPlatform> {
protected:
    void SetUp() override {
        if (!platform.opened()) GTEST_SKIP() << platform.why();
        AllPartsBattleOn::SetUp();
    }
};

TEST_F(WindowedBattle, EveryTenthFrameShowsWhatItsBatchesDraw) {
    ASSERT_TRUE(battle->playerShip);
    gatherBaysAndDevices();
    // Every bay fired in turn, the enemies' craft and munitions flying.
    FrameCheck check("window-battle");
    for (int tick = 0; tick < 900 && !battle->finish; ++tick) {
        playTick(tick);
        check.after(*machine, tick);
    }
    mouse().handleMouseUp();
    EXPECT_GE(check.compared(), 80);
}

// The main menu as the loader hands it over: every picture sheet of the game, the world built.
class WindowedMenu : public ::testing::Test {
protected:
    void SetUp() override {
        if (!platform.opened()) GTEST_SKIP() << platform.why();
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        platform::Files::setSaveDir(saveDir.string());
        core::PlainRandom::seed(5);
        qor::resource::SpriteSheetCollection::create();
        qor::font::BitmapFont::init();
        base::WorldData::loadDone = true;
        base::WorldData::getSingleton();
        machine = qor::Machine::create(960, 600);
        machine->pushScene(menu::MainMenu::create());
    }
    void TearDown() override {
        machine = nullptr;
        base::SavedData::reset();
        qor::Machine::reset();
        std::filesystem::remove_all(saveDir);
    }
    void tick() {
        machine->internalCycle();
        if (const auto step = machine->cycle) step();
    }

    support::WindowedPlatform platform{960, 600};
    std::filesystem::path saveDir =
        std::filesystem::temp_directory_path() / ("vellumar-window-menu-" + std::to_string(getpid()));
    std::shared_ptr<qor::Machine> machine;
};

TEST_F(WindowedMenu, EveryTenthFrameOfItsFightShowsWhatItsBatchesDraw) {
    // Under the black cover, through its fade and on, the fight behind the buttons.
    FrameCheck check("window-menu");
    // The cover fades from its first ticks after COVER_TICKS (a few ticks kept either side: the
    // menu counts its own).
    const int fadeStart = menu::MainMenu::COVER_TICKS - 5;
    const int fadeEnd = menu::MainMenu::COVER_TICKS + static_cast<int>(1 / menu::MainMenu::COVER_FADE) + 5;
    for (int t = 0; t < 800; ++t) {
        check.allow(t >= fadeStart && t <= fadeEnd ? DARKENED_ROUNDING : ROUNDING);
        tick();
        check.after(*machine, t);
    }
    EXPECT_GE(check.compared(), 70);
}

}  // namespace
