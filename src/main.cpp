// The program entry. Until the engine's start-up takes over, it opens the window as the
// start-up will (full screen, or a 16:10 window four fifths of the screen), runs the 10 ms
// timer loop and draws a small test pattern: a textured quad, a tinted one and an
// additive one.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

#include "core/PlainRandom.h"
#include "platform/BitmapData.h"
#include "platform/Capabilities.h"
#include "platform/Files.h"
#include "platform/InputScript.h"
#include "platform/LaunchOptions.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "platform/Timer.h"

namespace {

struct WindowSize {
    int width;
    int height;
};

// Full screen opens at the screen's own size; a window is 16:10, four fifths of the
// largest 16:10 area that fits the screen, and never taller than 960 pixels.
WindowSize windowSize(bool fullScreen) {
    const int x = static_cast<int>(platform::Capabilities::screenResolutionX());
    const int y = static_cast<int>(platform::Capabilities::screenResolutionY());
    if (fullScreen) return {x, y};
    if (x <= 1 || y <= 1) return {1280, 800};
    double h = std::min(x * 0.625, static_cast<double>(y));
    if (h > 1200) h = 1200;
    h *= 0.8;
    return {static_cast<int>(h * 1.6), static_cast<int>(h)};
}

// The test pattern: pictures made in code, drawn every frame the way the engine's batches
// will draw the game.
struct Pattern {
    std::shared_ptr<platform::BitmapData> checker;
    std::shared_ptr<platform::BitmapData> glow;
    int width = 0;
    int height = 0;
    int frame = 0;
};

Pattern makePattern(int width, int height) {
    Pattern p;
    p.width = width;
    p.height = height;
    p.checker = platform::BitmapData::create(64, 64, true, 0xFFFFFFFF);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (((x / 8) + (y / 8)) % 2) p.checker->setPixel32(x, y, 0xFF3060C0);
    p.glow = platform::BitmapData::create(64, 64, true, 0);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const double d = std::hypot(x - 31.5, y - 31.5) / 32.0;
            const auto a = static_cast<std::uint32_t>(255 * std::clamp(1.0 - d, 0.0, 1.0));
            p.glow->setPixel32(x, y, (a << 24) | 0xFFC040);
        }
    }
    return p;
}

// A quad centred at (cx, cy), half size s, turned by angle radians, as the renderer lays
// out a sprite: corners top-left, top-right, bottom-left, bottom-right.
void quad(double cx, double cy, double s, double angle, std::vector<double>& v) {
    const double c = std::cos(angle) * s, n = std::sin(angle) * s;
    for (auto [a, b] : {std::pair{-1.0, -1.0}, {1.0, -1.0}, {-1.0, 1.0}, {1.0, 1.0}}) {
        v.push_back(cx + c * a - n * b);
        v.push_back(cy + n * a + c * b);
    }
}

void drawPattern(Pattern& p, platform::Graphics& g) {
    static const std::vector<int> indices{0, 1, 3, 0, 3, 2};
    static const std::vector<double> uvs{0, 0, 1, 0, 0, 1, 1, 1};
    // Colours are 0xAABBGGRR and multiply the texture.
    static const std::vector<std::uint32_t> white(4, 0xFFFFFFFF), tint(4, 0xFF2020FF), soft(4, 0xC0FFFFFF);
    const double s = std::min(p.width, p.height) / 8.0;
    const double turn = p.frame++ * 0.01;
    const std::vector<double> viewport{0, 0, static_cast<double>(p.width), static_cast<double>(p.height)};
    std::vector<double> textured, tinted, added;
    quad(p.width * 0.3, p.height * 0.5, s, turn, textured);
    quad(p.width * 0.7, p.height * 0.5, s, -turn, tinted);
    quad(p.width * 0.5, p.height * 0.5, s * 2.2, 0, added);
    g.clear();
    g.beginBitmapFill(p.checker, nullptr, true, false);
    g.drawTriangles(textured, indices, uvs, platform::Graphics::NONE, white, platform::Graphics::BLEND_NORMAL, viewport);
    g.drawTriangles(tinted, indices, uvs, platform::Graphics::NONE, tint, platform::Graphics::BLEND_NORMAL, viewport);
    g.endFill();
    g.beginBitmapFill(p.glow, nullptr, true, true);
    g.drawTriangles(added, indices, uvs, platform::Graphics::NONE, soft, platform::Graphics::BLEND_ADD, viewport);
    g.endFill();
}

int runGame(const platform::LaunchOptions& options) {
    if (options.seed) core::PlainRandom::seed(*options.seed);
    if (!options.dataDir.empty()) platform::Files::setDataDir(options.dataDir);
    if (!options.saveDir.empty()) platform::Files::setSaveDir(options.saveDir);
    platform::Lib::setHeadless(options.headless);
    if (!options.input.empty()) {
        try {
            platform::Lib::setInputScript(platform::InputScript::load(options.input));
        } catch (const std::exception& e) {
            // A broken script is refused; the game runs without it.
            std::fprintf(stderr, "%s\n", e.what());
        }
    }
    const bool fullScreen = !options.windowed;
    const WindowSize size = windowSize(fullScreen);
    Pattern pattern;
    std::shared_ptr<platform::Timer> timer;
    int flags = platform::Lib::HARDWARE | platform::Lib::VSYNC;
    if (fullScreen) flags |= platform::Lib::FULLSCREEN;
    platform::Lib::setIcon("data/icon.bmp");
    platform::Lib::create(
        [&] {
            pattern = makePattern(size.width, size.height);
            timer = platform::Timer::create(10);
            timer->run = [&] { drawPattern(pattern, platform::Lib::current()->graphics()); };
            timer->start();
        },
        size.width, size.height, 60, 0x000000, flags, "Vellumar");
    platform::Lib::stopAfterTimerEvents(options.ticks);
    platform::Lib::run();
    int status = 0;
    if (!options.screenshot.empty() && !platform::Lib::saveScreenshot(options.screenshot)) {
        std::fprintf(stderr, "Error : %s\n", platform::Lib::lastError().c_str());
        status = 1;
    }
    timer.reset();
    platform::Lib::reset();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    platform::LaunchOptions options;
    try {
        options = platform::LaunchOptions::parse(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n%s", e.what(), platform::LaunchOptions::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", platform::LaunchOptions::usage().c_str());
        return 0;
    }
    try {
        return runGame(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Error : %s\n", e.what());
        return 1;
    }
}
