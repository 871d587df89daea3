// The window is given a new picture only when a timer event drew something else than the
// picture it shows, in a real window of SDL's dummy video driver.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <chrono>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/Graphics.h"
#include "platform/InputScript.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/Timer.h"
#include "platform/Video.h"

using platform::BitmapData;
using platform::Graphics;
using platform::Lib;
using platform::Video;

namespace {

class FramePresentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Lib::setHeadless(false);
        Lib::create(nullptr, 64, 48, 60, 0x102030, 0, "frames");
        timer = platform::Timer::create(10);
        timer->run = [this] { draw(); };
        timer->start();
    }
    void TearDown() override {
        timer.reset();
        bitmap.reset();
        Lib::reset();
        Lib::setHeadless(true);
    }

    // What the game does each timer event: the whole frame again from the background.
    void draw() {
        drew = Lib::drawsFrames();
        Graphics& g = Lib::current()->graphics();
        g.clear();
        g.beginBitmapFill(bitmap, nullptr, true, false);
        const std::vector<double> vertices{x, 10, x + 20, 10, x, 30, x + 20, 30};
        g.drawTriangles(vertices, std::vector<int>{0, 1, 3, 0, 3, 2}, std::vector<double>{0, 0, 1, 0, 0, 1, 1, 1},
                        Graphics::NONE, {}, blend);
        g.endFill();
    }
    // Timer events up to the next one that draws a frame (the window's frame rate skips some).
    void tick() {
        drew = false;
        while (!drew) {
            Lib::stopAfterTimerEvents(Lib::timerEvents() + 1);
            Lib::run();
        }
    }

    std::shared_ptr<platform::Timer> timer;
    std::shared_ptr<BitmapData> bitmap = BitmapData::create(4, 4, true, 0xFFFF0000);
    double x = 10;
    int blend = Graphics::BLEND_NORMAL;
    bool drew = false;
};

}  // namespace

TEST_F(FramePresentTest, TheSamePictureIsShownOnceAndStaysInTheFrame) {
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(Video::presents(), 1);
    // Screenshots read the frame, which is drawn every time all the same.
    const auto frame = Lib::capturePixels();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getPixel32(15, 15), 0xFFFF0000u);
    EXPECT_EQ(frame->getPixel32(40, 15), 0xFF102030u);
}

// A picture of one colour is drawn in a window as flat colour: the frame shows it blended over
// the background as its texture would be (and added to it, from its texture).
TEST_F(FramePresentTest, APictureOfOneColourShowsBlendedOrAddedAsItsTextureWould) {
    const std::uint32_t colour = 0x80FF8040, background = 0xFF102030;
    bitmap = BitmapData::create(4, 4, true, colour);
    ASSERT_TRUE(bitmap->solidColour().has_value());
    const int alpha = static_cast<int>(colour >> 24);
    for (const int mode : {Graphics::BLEND_NORMAL, Graphics::BLEND_ADD}) {
        blend = mode;
        tick();
        const auto frame = Lib::capturePixels();
        ASSERT_NE(frame, nullptr);
        const std::uint32_t shown = frame->getPixel32(static_cast<int>(x) + 2, 12);
        for (const int shift : {0, 8, 16}) {
            const int src = static_cast<int>((colour >> shift) & 0xFF), dst = static_cast<int>((background >> shift) & 0xFF);
            const int expected = mode == Graphics::BLEND_ADD ? std::min(255, dst + src * alpha / 255)
                                                             : (src * alpha + dst * (255 - alpha)) / 255;
            EXPECT_NEAR(static_cast<int>((shown >> shift) & 0xFF), expected, 1) << "blend " << mode << ", bit " << shift;
        }
    }
}

TEST_F(FramePresentTest, AnyChangeOnScreenOrToTheWindowShowsTheNextFrame) {
    struct Case {
        const char* what;
        std::function<void()> change;
        int shown;  // frames shown by the next timer event
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, 0},
        {"a quad moved", [this] { x += 1; }, 1},
        {"a pixel of the drawn bitmap", [this] { bitmap->setPixel32(1, 1, 0xFF00FF00); }, 1},
        // The old bitmap goes first, so that the new one is likely made where it was.
        {"another bitmap in its place",
         [this] {
             bitmap.reset();
             bitmap = BitmapData::create(4, 4, true, 0xFF0000FF);
         },
         1},
        {"the blending", [this] { blend = Graphics::BLEND_ADD; }, 1},
        {"the window uncovered",
         [] {
             SDL_Event e{};
             e.type = SDL_WINDOWEVENT;
             e.window.event = SDL_WINDOWEVENT_EXPOSED;
             e.window.windowID = SDL_GetWindowID(Video::window());
             SDL_PushEvent(&e);
         },
         1},
    };
    tick();
    for (const auto& c : cases) {
        const int before = Video::presents();
        c.change();
        tick();
        // An uncovering is an event: on a busy machine a timer event already queued can be
        // handled before it, and the frame after that one shows it.
        if (c.what != std::string("the window uncovered")) {
            EXPECT_EQ(Video::presents() - before, c.shown) << c.what;
        }
        tick();
        EXPECT_EQ(Video::presents() - before, c.shown) << c.what << ", then nothing more";
    }
}

namespace {

// A window that keeps its picture between frames (SDL's software renderer draws into the
// window's own surface) over a patterned ground, with a small square that moves.
class KeptPictureTest : public FramePresentTest {
protected:
    static constexpr int WIDTH = 256, HEIGHT = 192;
    void SetUp() override {
        Lib::setHeadless(false);
        Lib::create(nullptr, WIDTH, HEIGHT, 60, 0x102030, 0, "kept");
        timer = platform::Timer::create(10);
        timer->run = [this] {
            drew = Lib::drawsFrames();
            Graphics& g = Lib::current()->graphics();
            g.clear();
            g.beginBitmapFill(ground, nullptr, true, false);
            g.drawRect(0, 0, WIDTH, HEIGHT);
            g.endFill();
            g.beginBitmapFill(bitmap, nullptr, true, false);
            g.drawRect(x, 10, 20, 20);
            g.endFill();
        };
        timer->start();
    }
    // What the window shows against the frame drawn whole.
    static bool showsTheWholeFrame() {
        std::vector<std::uint32_t> shown(WIDTH * HEIGHT);
        SDL_RenderReadPixels(Video::renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), WIDTH * 4);
        const auto whole = Lib::capturePixels();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if ((shown[i] | 0xFF000000u) != whole->pixels()[i]) return false;
        return true;
    }

    std::shared_ptr<BitmapData> ground = [] {
        auto b = BitmapData::create(16, 16, false, 0xFF304050u);
        for (int i = 0; i < 16; ++i) b->setPixel32(i, (i * 7) % 16, 0xFFC0A080u);
        return b;
    }();
};

}  // namespace

TEST_F(KeptPictureTest, OnlyWhereThePictureWasAndIsIsDrawnAndTheWindowShowsTheWholeFrame) {
    tick();
    EXPECT_EQ(Video::drawnArea(), WIDTH * HEIGHT);
    for (int i = 0; i < 4; ++i) {
        x += 40;
        tick();
        // The cells of the old and the new place.
        EXPECT_GT(Video::drawnArea(), 0);
        EXPECT_LE(Video::drawnArea(), 6 * 32 * 32) << "step " << i;
        EXPECT_TRUE(showsTheWholeFrame()) << "step " << i;
    }
    // An uncovered window may have lost its picture: the next frame is drawn whole.
    Video::windowChanged();
    x += 1;
    tick();
    EXPECT_EQ(Video::drawnArea(), WIDTH * HEIGHT);
    EXPECT_TRUE(showsTheWholeFrame());
}

namespace {

// A window whose timer draws a frame of the given cost (ms of real time) when the frame
// rate lets it, and counts the timer events and the frames drawn.
class FrameRateTest : public ::testing::Test {
protected:
    // With `busy`, the frame's cost is processor time (a renderer drawing in software), else
    // waiting.
    void open(double frameRate, int frameCostMs, bool busy = false) {
        Lib::setHeadless(false);
        Lib::create(nullptr, 64, 48, frameRate, 0, 0, "frame rate");
        timer = platform::Timer::create(10);
        timer->run = [this, frameCostMs, busy] {
            ++events;
            if (!Lib::drawsFrames()) return;
            ++frames;
            Lib::current()->graphics().clear();
            if (!busy) {
                SDL_Delay(static_cast<Uint32>(frameCostMs));
                return;
            }
            const double until = processorMs() + frameCostMs;
            while (processorMs() < until) {
            }
        };
        timer->start();
    }
    static double processorMs() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
    void TearDown() override {
        timer.reset();
        Lib::reset();
        Lib::setHeadless(true);
    }
    // Runs that many timer events; the milliseconds they took.
    int run(int count) {
        events = frames = 0;
        const int start = Lib::getTimer();
        Lib::stopAfterTimerEvents(Lib::timerEvents() + count);
        Lib::run();
        return Lib::getTimer() - start;
    }

    std::shared_ptr<platform::Timer> timer;
    int events = 0;
    int frames = 0;
};

}  // namespace

TEST_F(FrameRateTest, AWindowDrawsAtItsFrameRateWhileTheTicksKeepTheirs) {
    open(25, 0);
    const int elapsed = run(40);
    EXPECT_EQ(events, 40);
    // One frame every 40 ms, and the first at once.
    EXPECT_GE(frames, 3);
    EXPECT_LE(frames, elapsed / 40 + 2) << "in " << elapsed << " ms";
    EXPECT_LE(Video::presents(), frames);
    // Outside the loop, drawing always reaches the frame.
    EXPECT_TRUE(Lib::drawsFrames());
}

TEST_F(FrameRateTest, FramesDearerThanTheirIntervalComeAsOftenAsTheirCostAllows) {
    // A frame costs 25 ms, more than the 10 ms interval: every timer event draws one, for the
    // frame rate is never lowered below what the frames' cost allows.
    open(100, 25);
    run(10);
    run(40);
    EXPECT_EQ(events, 40);
    EXPECT_GE(frames, 38);
}

TEST_F(FrameRateTest, AWindowThatAScriptDrivesCountsItsClockInTimerEventsKeepingToRealTime) {
    // The script is given before the window opens, as the game's start-up does.
    Lib::setHeadless(false);
    Lib::setInputScript(platform::InputScript::parse("3 keydown 65\n"));
    open(60, 0);
    std::vector<int> clock;
    std::vector<std::string> log;
    Lib::stage()->addEventListener(platform::Event::KEY_DOWN, [&](const platform::Event&) { log.push_back("key"); });
    timer->run = [&] {
        clock.push_back(Lib::getTimer());
        log.push_back("tick");
    };
    const auto start = std::chrono::steady_clock::now();
    Lib::stopAfterTimerEvents(Lib::timerEvents() + 20);
    Lib::run();
    const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(clock.size(), 20u);
    for (std::size_t i = 0; i < clock.size(); ++i) EXPECT_EQ(clock[i], 10 * static_cast<int>(i + 1));
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 4), (std::vector<std::string>{"tick", "tick", "key", "tick"}))
        << "the script's key comes just before the third timer event";
    EXPECT_GE(elapsed, 150) << "20 timer events of 10 ms do not come faster than the real clock";
}
