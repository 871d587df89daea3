/*
 * Opens a real renderer on SDL's offscreen video driver for a test and compares what the window
 * shows with the same frame from Video::capture(). The constructor does not throw when there is no
 * window or the renderer is not OpenGL: it leaves the reason in why_ and sets opened_ only after
 * all checks pass. The destructor puts the headless mode and the dummy driver back for later
 * tests.
 */
#include "support/WindowedPlatform.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/Files.h"
#include "platform/Lib.h"
#include "platform/Video.h"

namespace support {

WindowedPlatform::WindowedPlatform(int width, int height, std::uint32_t background) {
    platform::Lib::reset();
    platform::Lib::setHeadless(false);
    // Set before Lib::create, since SDL reads the driver's name when its video part starts.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    try {
        platform::Lib::create(nullptr, width, height, 60, background, platform::Lib::HARDWARE, "test");
    } catch (const std::exception& e) {
        why_ = std::string("no window to draw in: ") + e.what();
        return;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(platform::Video::renderer(), &info) != 0 || std::string(info.name) != "opengl") {
        why_ = "no OpenGL renderer";
        return;
    }
    keepOpenGlLoaded();
    opened_ = true;
}

void WindowedPlatform::keepOpenGlLoaded() {
    // The handles are kept on purpose.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            for (const char* part : {"_dri.so", "mesa", "gallium", "LLVM", "libGL", "libEGL", "glapi"})
                if (name.find(part) != std::string::npos) {
                    // RTLD_NOLOAD touches only libraries already in the process, and RTLD_NODELETE
                    // keeps them mapped even after their other users close them.
                    dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                    break;
                }
            return 0;
        },
        nullptr);
}

WindowedPlatform::~WindowedPlatform() {
    platform::Lib::reset();
    platform::Lib::setHeadless(true);
    platform::Files::reset();
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
}

WindowedPlatform::Difference WindowedPlatform::differenceFromBatches(int allowed, const std::string& path) {
    const int w = platform::Video::width(), h = platform::Video::height();
    std::vector<std::uint32_t> shown(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    SDL_Renderer* renderer = platform::Video::renderer();
    // With no render target set, the read below takes the window's own pixels and not those of a
    // texture.
    SDL_SetRenderTarget(renderer, nullptr);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), w * 4) != 0)
        throw std::runtime_error(std::string("cannot read the window: ") + SDL_GetError());
    const auto batches = platform::Video::capture();
    if (!batches) throw std::runtime_error("cannot draw the frame batch by batch: " + platform::Video::lastError());
    Difference d;
    const auto& drawn = batches->pixels();
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8) {
            const int a = static_cast<int>((shown[i] >> shift) & 0xFF), b = static_cast<int>((drawn[i] >> shift) & 0xFF);
            // Only a larger difference replaces the last, so x and y name the first pixel with the
            // greatest one. At width 640, index 1300 is x 20, y 2.
            if (std::abs(a - b) <= d.most) continue;
            d.most = std::abs(a - b);
            d.x = static_cast<int>(i % static_cast<std::size_t>(w)), d.y = static_cast<int>(i / static_cast<std::size_t>(w));
        }
    if (d.most > allowed && !path.empty()) {
        // Alpha was not compared, so it is made opaque to keep the saved picture fully visible.
        for (auto& p : shown) p |= 0xFF000000u;
        platform::BitmapData::fromPixels(w, h, std::move(shown))->savePNG(path + "-window.png");
        batches->savePNG(path + "-batches.png");
    }
    return d;
}

}  // namespace support
