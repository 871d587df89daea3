// A window drawn by OpenGL keeps the parts of its frame that stood still as layers: what it
// shows is what drawing every batch shows, and a light that comes and goes between steady
// pictures neither splits them into batches drawn one by one nor makes their layers anew.
// Drawn with Mesa's software OpenGL through SDL's off-screen video driver; skipped where the
// machine has no OpenGL to draw with.

#include <gtest/gtest.h>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/FrameList.h"
#include "platform/Graphics.h"
#include "platform/LayerCache.h"
#include "platform/Video.h"

using platform::BitmapData;
using platform::FrameList;
using platform::LayerCache;
using platform::Video;

namespace {

constexpr int LAYERED_SIDE = 256;

// Mesa's OpenGL keeps memory of its own to the end of the program, reachable from its
// libraries' globals: unloaded when the video closes, that memory would read as leaked. The
// libraries stay loaded instead (their handles are kept on purpose).
void keepOpenGlLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            for (const char* part : {"_dri.so", "mesa", "gallium", "LLVM", "libGL", "libEGL", "glapi"})
                if (name.find(part) != std::string::npos) {
                    dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                    break;
                }
            return 0;
        },
        nullptr);
}

class LayerCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Video::Settings settings;
        settings.width = LAYERED_SIDE;
        settings.height = LAYERED_SIDE;
        settings.headless = false;
        settings.background = 0x102030;
        try {
            Video::open(settings);
        } catch (const std::exception& e) {
            GTEST_SKIP() << "no window to draw in: " << e.what();
        }
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(Video::renderer(), &info) != 0 || std::string(info.name) != "opengl")
            GTEST_SKIP() << "no OpenGL renderer";
        keepOpenGlLoaded();
    }
    void TearDown() override {
        cache.forget();
        pictures.clear();
        Video::close();
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    }

    // A picture of one colour over the whole frame, or a square of `side` at (x, y).
    void add(FrameList& frame, const std::shared_ptr<BitmapData>& picture, float x, float y, float side) {
        const std::vector<float> xy{x, y, x + side, y, x, y + side, x + side, y + side};
        const std::vector<float> uv{0, 0, 1, 0, 0, 1, 1, 1};
        const std::vector<std::uint32_t> colors(4, 0xFFFFFFFFu);
        const std::vector<int> indices{0, 1, 3, 0, 3, 2};
        frame.add(picture, platform::Graphics::BLEND_NORMAL, true, {}, {xy, uv, colors, indices});
    }
    std::shared_ptr<BitmapData> picture(std::uint32_t argb) {
        pictures.push_back(BitmapData::create(16, 16, true, argb));
        return pictures.back();
    }

    // A steady stack of see-through pictures over an opaque one, with a small light between
    // them when it is lit.
    FrameList frameWith(bool lit) {
        FrameList frame;
        frame.restart(Video::background());
        add(frame, ground, 0, 0, LAYERED_SIDE);
        add(frame, haze, 0, 0, LAYERED_SIDE);
        if (lit) add(frame, light, 100, 100, 16);
        add(frame, clouds, 0, 0, LAYERED_SIDE);
        add(frame, veil, 20, 20, 200);
        return frame;
    }

    // The window's pixels as the cache draws the frame, and as its batches draw it one by one.
    std::vector<std::uint32_t> drawn(const FrameList& frame, bool cached) {
        SDL_Renderer* renderer = Video::renderer();
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0x10, 0x20, 0x30, 0xFF);
        SDL_RenderClear(renderer);
        const auto shape = [&frame](const FrameList::Batch& batch) { return frame.geometry(batch); };
        if (cached) {
            cache.draw(renderer, frame, LAYERED_SIDE, LAYERED_SIDE, shape);
        } else {
            for (const auto& batch : frame.batches())
                FrameList::draw(renderer, *batch.bitmap, batch.blendMode, batch.smooth, batch.clip, shape(batch));
        }
        std::vector<std::uint32_t> pixels(LAYERED_SIDE * LAYERED_SIDE);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), LAYERED_SIDE * 4);
        return pixels;
    }

    static int largestDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        int most = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            for (int shift = 0; shift < 24; shift += 8)
                most = std::max(most, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF)));
        return most;
    }

    LayerCache cache;
    std::vector<std::shared_ptr<BitmapData>> pictures;
    std::shared_ptr<BitmapData> ground = picture(0xFF3060A0u), haze = picture(0x80FFFFFFu),
                                light = picture(0xFFFFE040u), clouds = picture(0x60C08040u),
                                veil = picture(0x4000FF00u);
};

TEST_F(LayerCacheTest, ALightComingAndGoingLeavesTheSteadyLayersAsTheyAreAndTheFrameAsItsBatchesDrawIt) {
    // Lit and out by turns at first, then out for longer than a few frames, then lit again.
    const std::vector<bool> lit{true, true, false, true, false, false, true, true, false, false,
                                false, false, false, false, true, false, true, true, false, false,
                                false, false, false, true, false, false, true, false};
    int builtAfterWarmUp = 0;
    for (std::size_t f = 0; f < lit.size(); ++f) {
        const FrameList frame = frameWith(lit[f]);
        const int builtBefore = cache.layersBuilt();
        const auto withLayers = drawn(frame, true);
        if (f >= 8) {
            builtAfterWarmUp += cache.layersBuilt() - builtBefore;
            EXPECT_GE(cache.layersDrawn(), 1) << "frame " << f << " drew its steady pictures one by one";
        }
        // Laying a layer of premultiplied colours gives what blending its pictures gives, to a rounding step.
        EXPECT_LE(largestDifference(withLayers, drawn(frame, false)), 2) << "frame " << f;
    }
    EXPECT_EQ(builtAfterWarmUp, 0) << "the light's coming and going made layers anew";
}

TEST_F(LayerCacheTest, TheBottomLayerTakesInTheSteadyPicturesAboveItOnceTheyStood) {
    // The light only at first: the bottom is made of the ground and haze below it. Once the
    // light is gone for good, the bottom grows to the whole steady stack, laid as one picture.
    for (int f = 0; f < 4; ++f) drawn(frameWith(true), true);
    for (int f = 0; f < 6; ++f) drawn(frameWith(false), true);
    const auto withLayers = drawn(frameWith(false), true);
    EXPECT_EQ(cache.layersDrawn(), 1);
    EXPECT_LE(largestDifference(withLayers, drawn(frameWith(false), false)), 2);
}

}  // namespace
