// A window loses the picture it shows in many ways: another window covers part of it, a
// screen saver's covers the whole screen, it is iconified (unmapped, as a window manager
// iconifies it, and mapped again), it is resized and sized back, or the driver drops its buffer
// and draws on another: one with nothing in it, or one that holds an older picture (the main
// menu's). The window draws only where its frame changed, over layers of what stood still;
// after each loss, a few frames on, the window as the X server shows it must be the frame as
// its batches draw it one by one, and a click on it must still reach the game.
// On a virtual X server (Xvfb) with Mesa's software OpenGL; skipped where Xvfb is missing.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VirtualDisplay.h"
#include "platform/BitmapData.h"
#include "platform/Event.h"
#include "platform/Graphics.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/Timer.h"
#include "platform/Video.h"

// Xlib's macros (Bool, None, Status) clash with the game's names: its headers come last.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace fs = std::filesystem;

namespace {

constexpr int WIDTH = 320, HEIGHT = 200;
// Where the test clicks, in the frame.
constexpr int CLICK_X = 250, CLICK_Y = 150;
// Laying a picture of premultiplied colours rounds each channel twice.
constexpr int ROUNDING = 2;

enum class Loss { covered, blanked, iconified, resized, emptyBuffer, olderBuffer };

struct Case {
    Loss loss;
    const char* what;
    const char* name;  // of the pictures kept when it fails
};

// The game's side, in the test's child: the platform's window on the display, drawing each
// timer event a patterned ground, haze and clouds that stand still over a square that moves.
class GameWindow {
public:
    explicit GameWindow(const std::string& display) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        platform::Lib::setHeadless(false);
        platform::Lib::create(nullptr, WIDTH, HEIGHT, 60, 0x102030, platform::Lib::HARDWARE, "lost picture");
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(platform::Video::renderer(), &info);
        if (std::string(info.name) != "opengl") {
            std::fprintf(stderr, "no OpenGL renderer here (%s)\n", info.name);
            std::_Exit(0);
        }
        x_ = XOpenDisplay(display.c_str());
        SDL_SysWMinfo wm;
        SDL_VERSION(&wm.version);
        if (!x_ || !SDL_GetWindowWMInfo(platform::Video::window(), &wm)) fail("no X connection of the test's own");
        id_ = wm.info.x11.window;
        for (int i = 0; i < 16; ++i) ground_->setPixel32(i, (i * 7) % 16, 0xFFC0A080u);
        platform::Lib::stage()->addEventListener(platform::Event::MOUSE_DOWN, [this](const platform::Event& e) {
            clickedX_ = e.localX, clickedY_ = e.localY;
        });
        timer_ = platform::Timer::create(10);
        timer_->run = [this] { draw(); };
        timer_->start();
    }

    [[noreturn]] static void fail(const std::string& why) {
        std::fprintf(stderr, "%s\n", why.c_str());
        std::_Exit(2);
    }

    // Timer events up to the next one that draws a frame, the square moved; the frame is then
    // shown.
    void tick() {
        squareX_ = (squareX_ + 7) % (WIDTH - 20);
        drew_ = false;
        while (!drew_) {
            platform::Lib::stopAfterTimerEvents(platform::Lib::timerEvents() + 1);
            platform::Lib::run();
        }
        platform::Video::show();
        XSync(x_, False);
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i) tick();
    }
    void setGround(std::uint32_t argb) { ground_ = platform::BitmapData::create(16, 16, false, argb); }

    Display* x() const { return x_; }
    Window id() const { return id_; }
    // The window's top left on the screen.
    void place(int& screenX, int& screenY) const {
        Window child = 0;
        XTranslateCoordinates(x_, id_, DefaultRootWindow(x_), 0, 0, &screenX, &screenY, &child);
    }
    // A window over the game's, a part of the screen or all of it, shown while `meanwhile` runs.
    void coverWith(int screenX, int screenY, int width, int height, unsigned long colour,
                   const std::function<void()>& meanwhile) {
        XSetWindowAttributes a{};
        a.override_redirect = True;
        a.background_pixel = colour;
        const Window cover = XCreateWindow(x_, DefaultRootWindow(x_), screenX, screenY, static_cast<unsigned>(width),
                                             static_cast<unsigned>(height), 0, CopyFromParent, InputOutput,
                                             CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
        XMapRaised(x_, cover);
        XSync(x_, False);
        meanwhile();
        XDestroyWindow(x_, cover);
        XSync(x_, False);
    }

    // The largest difference of a channel between the window on the screen and the frame drawn
    // batch by batch. Where they differ, the two pictures go to build/shots/ as NAME-window.png
    // and NAME-batches.png, for a person to look at.
    int differenceFromBatches(const std::string& name) const {
        XImage* image = XGetImage(x_, id_, 0, 0, WIDTH, HEIGHT, AllPlanes, ZPixmap);
        const auto batches = platform::Lib::capturePixels();
        if (!image || !batches) fail("cannot read the window or the frame");
        std::vector<std::uint32_t> shown(static_cast<std::size_t>(WIDTH) * HEIGHT);
        int most = 0;
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) {
                const auto pixel = static_cast<std::uint32_t>(XGetPixel(image, x, y)) | 0xFF000000u;
                shown[static_cast<std::size_t>(y) * WIDTH + static_cast<std::size_t>(x)] = pixel;
                const std::uint32_t drawn = batches->getPixel32(x, y);
                for (int shift = 0; shift < 24; shift += 8)
                    most = std::max(most, std::abs(static_cast<int>((pixel >> shift) & 0xFF) -
                                                   static_cast<int>((drawn >> shift) & 0xFF)));
            }
        XDestroyImage(image);
        if (most > ROUNDING) {
            const fs::path folder = fs::path(VELLUMAR_SOURCE_DIR) / "build" / "shots";
            fs::create_directories(folder);
            platform::BitmapData::fromPixels(WIDTH, HEIGHT, std::move(shown))->savePNG((folder / (name + "-window.png")).string());
            batches->savePNG((folder / (name + "-batches.png")).string());
        }
        return most;
    }

    // A click through the X server on the frame's (CLICK_X, CLICK_Y); whether the game had it there.
    bool clickReaches() {
        int wx = 0, wy = 0;
        place(wx, wy);
        clickedX_ = clickedY_ = -1;
        const std::string command = "xdotool mousemove " + std::to_string(wx + CLICK_X) + " " +
                                    std::to_string(wy + CLICK_Y) + " click 1 >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) fail("xdotool failed");
        for (int i = 0; i < 20 && clickedX_ < 0; ++i) tick();
        return std::abs(clickedX_ - CLICK_X) <= 1 && std::abs(clickedY_ - CLICK_Y) <= 1;
    }

private:
    void fill(const std::shared_ptr<platform::BitmapData>& picture, double x, double y, double w, double h) {
        auto& g = platform::Lib::current()->graphics();
        g.beginBitmapFill(picture, nullptr, true, false);
        g.drawRect(x, y, w, h);
        g.endFill();
    }
    void draw() {
        drew_ = platform::Lib::drawsFrames();
        platform::Lib::current()->graphics().clear();
        fill(ground_, 0, 0, WIDTH, HEIGHT);
        fill(haze_, 0, 0, WIDTH, HEIGHT);
        fill(square_, squareX_, 40, 20, 20);
        fill(clouds_, 0, 0, WIDTH, HEIGHT);
        fill(veil_, 30, 30, 200, 120);
    }

    Display* x_ = nullptr;
    Window id_ = 0;
    std::shared_ptr<platform::Timer> timer_;
    std::shared_ptr<platform::BitmapData> ground_ = platform::BitmapData::create(16, 16, false, 0xFF304050u);
    std::shared_ptr<platform::BitmapData> haze_ = platform::BitmapData::create(16, 16, true, 0x80FFFFFFu);
    std::shared_ptr<platform::BitmapData> square_ = platform::BitmapData::create(4, 4, true, 0xFFFF2020u);
    std::shared_ptr<platform::BitmapData> clouds_ = platform::BitmapData::create(16, 16, true, 0x60C08040u);
    std::shared_ptr<platform::BitmapData> veil_ = platform::BitmapData::create(16, 16, true, 0x4000FF00u);
    int squareX_ = 0;
    bool drew_ = false;
    double clickedX_ = -1, clickedY_ = -1;
};

// Draws a picture into the window's buffer behind the game's back, as a driver that hands the
// game another buffer does: none (black) or an older picture.
void replaceTheBuffer(const std::shared_ptr<platform::BitmapData>& older) {
    SDL_Renderer* renderer = platform::Video::renderer();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0xFF);
    SDL_RenderClear(renderer);
    if (older) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, WIDTH, HEIGHT);
        SDL_UpdateTexture(texture, nullptr, older->pixels().data(), WIDTH * 4);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(texture);
    }
    SDL_RenderFlush(renderer);
}

// In the test's child: loses the window's picture one way and tells what the window showed
// after. Ends with status 0 when it showed the frame and the click reached the game.
void loseThePicture(const std::string& display, const Case& c) {
    GameWindow window(display);
    // Another scene first (the main menu), the one the older buffer holds; then the scene whose
    // steady stack stands long enough to be layers, the square moving over it.
    window.setGround(0xFF603020u);
    window.ticks(4);
    const auto menu = platform::Lib::capturePixels();
    window.setGround(0xFF304050u);
    window.ticks(12);
    int wx = 0, wy = 0;
    window.place(wx, wy);
    switch (c.loss) {
        case Loss::covered: window.coverWith(wx + 40, wy + 30, 200, 120, 0x808080, [&] { window.ticks(3); }); break;
        case Loss::blanked: window.coverWith(0, 0, 4000, 4000, 0x000000, [&] { window.ticks(3); }); break;
        case Loss::iconified:
            XUnmapWindow(window.x(), window.id());
            XSync(window.x(), False);
            window.ticks(3);
            XMapWindow(window.x(), window.id());
            XSync(window.x(), False);
            break;
        case Loss::resized:
            XResizeWindow(window.x(), window.id(), WIDTH + 100, HEIGHT + 40);
            XSync(window.x(), False);
            window.ticks(3);
            XResizeWindow(window.x(), window.id(), WIDTH, HEIGHT);
            XSync(window.x(), False);
            break;
        case Loss::emptyBuffer: replaceTheBuffer(nullptr); break;
        case Loss::olderBuffer: replaceTheBuffer(menu); break;
    }
    window.ticks(4);
    const int most = window.differenceFromBatches(std::string("lost-picture-") + c.name);
    const bool clicked = window.clickReaches();
    std::fprintf(stderr, "the window is %d off its frame drawn batch by batch; the click %s\n", most,
                 clicked ? "reached the game" : "was lost");
    std::_Exit(most <= ROUNDING && clicked ? 0 : 3);
}

}  // namespace

TEST(LostPicture, AfterEveryWayOfLosingItsPictureTheWindowShowsItsFrameAndTakesClicks) {
    if (!window::onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed (./test.sh installs it)";
    const fs::path dir = fs::temp_directory_path() / ("vellumar-lost-picture-" + std::to_string(getpid()));
    fs::create_directories(dir);
    window::VirtualDisplay display;
    if (!display.start(640, 400, (dir / "xvfb.log").string())) GTEST_SKIP() << display.error();
    GTEST_FLAG_SET(death_test_style, "fast");
    const Case cases[] = {{Loss::covered, "covered by another window", "covered"},
                          {Loss::blanked, "blanked by a screen saver's window", "blanked"},
                          {Loss::iconified, "iconified and shown again", "iconified"},
                          {Loss::resized, "resized and sized back", "resized"},
                          {Loss::emptyBuffer, "its buffer dropped for an empty one", "empty-buffer"},
                          {Loss::olderBuffer, "its buffer dropped for one of an older picture", "older-buffer"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(loseThePicture(display.name(), c), testing::ExitedWithCode(0),
                    "off its frame drawn batch by batch|no OpenGL renderer here");
    }
    fs::remove_all(dir);
}
