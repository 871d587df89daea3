// A window drawn by OpenGL keeps the parts of its frame that stood still as layers, and
// pictures of the batches that come again moved: what it shows is what drawing every batch
// shows, a light that comes and goes between steady pictures neither splits them into
// batches drawn one by one nor makes their layers anew, and a ship crossing the frame is
// drawn once into a picture and copied after.
// Drawn with Mesa's software OpenGL through SDL's off-screen video driver; skipped where the
// machine has no OpenGL to draw with.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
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
#include "support/WindowedPlatform.h"

using platform::BitmapData;
using platform::FrameList;
using platform::LayerCache;
using platform::Video;

namespace {

constexpr int LAYERED_SIDE = 256;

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
        support::WindowedPlatform::keepOpenGlLoaded();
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
    std::vector<std::uint32_t> drawn(const FrameList& frame, bool cached,
                                     const LayerCache::Piece& region = {0, 0, LAYERED_SIDE, LAYERED_SIDE}) {
        SDL_Renderer* renderer = Video::renderer();
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0x10, 0x20, 0x30, 0xFF);
        SDL_RenderClear(renderer);
        const auto shape = [&frame](const FrameList::Batch& batch) { return frame.geometry(batch); };
        if (cached) {
            cache.draw(renderer, frame, LAYERED_SIDE, LAYERED_SIDE, shape, {&region, 1});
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

// A ship of three overlapping pieces of a patterned texture, 100 by 80 pixels at a scale of
// one, with its top left corner at (x, y).
void addShip(FrameList& frame, const std::shared_ptr<BitmapData>& hull, float x, float y, int blendMode,
             const FrameList::Clip& clip, float scale = 1) {
    const float pieces[3][4] = {{0, 20, 96, 48}, {20, 0, 48, 40}, {60, 30, 40, 50}};
    std::vector<float> xy, uv;
    std::vector<int> indices;
    for (const auto& p : pieces) {
        const int n = static_cast<int>(xy.size() / 2);
        const float x0 = x + scale * p[0], y0 = y + scale * p[1], x1 = x0 + scale * p[2], y1 = y0 + scale * p[3];
        xy.insert(xy.end(), {x0, y0, x1, y0, x0, y1, x1, y1});
        uv.insert(uv.end(), {0, 0, 1, 0, 0, 1, 1, 1});
        indices.insert(indices.end(), {n, n + 1, n + 3, n, n + 3, n + 2});
    }
    const std::vector<std::uint32_t> colors(xy.size() / 2, 0xFFFFFFFFu);
    frame.add(hull, blendMode, true, clip, {xy, uv, colors, indices});
}

// A pattern with see-through stripes, stretched over each piece of a ship: smoothed when drawn.
std::shared_ptr<BitmapData> stripedHull() {
    std::vector<std::uint32_t> pattern(48 * 48);
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = (i / 48) % 6 == 0 ? 0x40FFFFFFu : ((i % 48) / 4 % 2 ? 0xFF8090A0u : 0xFF304050u);
    return BitmapData::fromPixels(48, 48, pattern);
}

TEST_F(LayerCacheTest, AShipCrossingTheFrameIsCopiedFromOnePictureWhereItStandsUnlessItCannotBeKeptSo) {
    const auto hull = stripedHull();
    struct Case {
        const char* kind;
        int blendMode;
        FrameList::Clip clip;
        bool laid;
    };
    const Case cases[] = {
        {"plain", platform::Graphics::BLEND_NORMAL, {}, true},
        {"clipped to the whole frame", platform::Graphics::BLEND_NORMAL, {0, 0, LAYERED_SIDE, LAYERED_SIDE, true}, true},
        {"adding its colours", platform::Graphics::BLEND_ADD, {}, false},
        {"clipped within the frame", platform::Graphics::BLEND_NORMAL, {0, 0, 200, 200, true}, false},
    };
    for (const auto& c : cases) {
        cache.forget();
        const int builtBefore = cache.moving().built();
        // In from beyond the left edge, whole pixels a frame, over a steady ground and haze.
        for (int f = 0; f < 12; ++f) {
            FrameList frame;
            frame.restart(Video::background());
            add(frame, ground, 0, 0, LAYERED_SIDE);
            addShip(frame, hull, -60.0f + 13.0f * f, 40.0f + 7.0f * f, c.blendMode, c.clip);
            add(frame, haze, 0, 0, LAYERED_SIDE);
            const auto cached = drawn(frame, true);
            // The haze, a picture drawn alone above the ship, is copied from a picture of its own.
            if (f >= 2) {
                EXPECT_EQ(cache.moving().laid(), c.laid ? 2 : 1) << c.kind << ", frame " << f;
            }
            EXPECT_LE(largestDifference(cached, drawn(frame, false)), 2) << c.kind << ", frame " << f;
        }
        EXPECT_EQ(cache.moving().built() - builtBefore, c.laid ? 2 : 1) << c.kind;
    }
}

TEST_F(LayerCacheTest, ShipsThatFillThePicturesTextureEmptyItAndTheirPicturesAreDrawnAfresh) {
    // Large ships, each size held for three frames while it moves: the first two frames draw
    // it (the second wants its picture), the third copies its picture, made before the frame
    // is drawn. Seven or eight fill the pictures' texture; the next empties it and is drawn
    // where the first was.
    const auto hull = stripedHull();
    cache.forget();
    const int builtBefore = cache.moving().built();
    constexpr int SHIPS = 10;
    for (int k = 0; k < SHIPS; ++k)
        for (int f = 0; f < 3; ++f) {
            FrameList frame;
            frame.restart(Video::background());
            add(frame, ground, 0, 0, LAYERED_SIDE);
            const float step = static_cast<float>(3 * k + f);
            // No edge of a piece falls on a pixel's centre, where rounding alone decides whether
            // the pixel is the piece's.
            addShip(frame, hull, -149.5679f + 4.0f * step, -99.5679f + 3.0f * step, platform::Graphics::BLEND_NORMAL, {},
                    4.9f + 0.01f * static_cast<float>(k));
            const auto cached = drawn(frame, true);
            EXPECT_EQ(cache.moving().laid(), f < 2 ? 0 : 1) << "ship " << k << ", frame " << f;
            EXPECT_LE(largestDifference(cached, drawn(frame, false)), 2) << "ship " << k << ", frame " << f;
        }
    EXPECT_EQ(cache.moving().built() - builtBefore, SHIPS);
}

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
    for (int f = 0; f < LayerCache::MERGE_AFTER + 4; ++f) drawn(frameWith(false), true);
    const auto withLayers = drawn(frameWith(false), true);
    EXPECT_EQ(cache.layersDrawn(), 1);
    EXPECT_LE(largestDifference(withLayers, drawn(frameWith(false), false)), 2);
}

TEST_F(LayerCacheTest, ACloudDriftingRightAboveTheBottomIsTakenInOnlyOnceItStoodAWhile) {
    // As in a battle: over the ground a cloud that moves a pixel every fourth frame, a light that
    // moves every frame, a steady veil. Were the cloud taken into the bottom whenever it stood,
    // the bottom would be made anew at each of its steps for a frame or two of use. The ground
    // alone is made the bottom when the cloud first moves, and takes the cloud in once it has
    // stopped for a while, not before.
    const auto frameAt = [&](int f, float cloudX) {
        FrameList frame;
        frame.restart(Video::background());
        add(frame, ground, 0, 0, LAYERED_SIDE);
        add(frame, clouds, cloudX, 30, 128);
        add(frame, light, static_cast<float>(f % 50), 180, 16);
        add(frame, veil, 20, 20, 200);
        return frame;
    };
    const int drifting = 48, frames = drifting + LayerCache::MERGE_AFTER + 6;
    int builtTooSoon = 0, builtOnceStill = 0;
    for (int f = 0; f < frames; ++f) {
        const FrameList frame = frameAt(f, static_cast<float>(std::min(f, drifting) / 4));
        const int builtBefore = cache.layersBuilt();
        const auto withLayers = drawn(frame, true);
        const int built = cache.layersBuilt() - builtBefore;
        if (f >= 8) {
            (f < drifting + LayerCache::MERGE_AFTER - 1 ? builtTooSoon : builtOnceStill) += built;
            EXPECT_EQ(cache.layersDrawn(), 1) << "frame " << f << ": no bottom was laid";
        }
        EXPECT_LE(largestDifference(withLayers, drawn(frame, false)), 2) << "frame " << f;
    }
    EXPECT_EQ(builtTooSoon, 0) << "the drifting cloud had the bottom made anew";
    EXPECT_EQ(builtOnceStill, 1) << "the cloud that stopped was not taken into the bottom";
}

TEST_F(LayerCacheTest, AStackThatStoodIsMadeALayerOnceItsFrameIsDrawnAndLaidFromTheNextFrame) {
    // Made in the middle of a frame, a layer would make the driver finish the frame so far
    // while the game waits: the frame that finds the stack steady draws its batches.
    int frame = 0;
    for (; cache.layersBuilt() == 0 && frame < 6; ++frame) {
        const auto picture = drawn(frameWith(false), true);
        EXPECT_EQ(cache.layersDrawn(), 0) << "frame " << frame;
        EXPECT_LE(largestDifference(picture, drawn(frameWith(false), false)), 2) << "frame " << frame;
    }
    ASSERT_GT(cache.layersBuilt(), 0);
    const int built = cache.layersBuilt();
    const auto withLayers = drawn(frameWith(false), true);
    EXPECT_GE(cache.layersDrawn(), 1);
    EXPECT_EQ(cache.layersBuilt(), built);
    EXPECT_LE(largestDifference(withLayers, drawn(frameWith(false), false)), 2);
}

TEST_F(LayerCacheTest, TheTexturesOfDroppedLayersAreKeptForAWhileOnly) {
    for (int f = 0; f < 6; ++f) drawn(frameWith(false), true);
    ASSERT_GE(cache.layers(), 1u);
    // Another scene, a light alone on the background: the steady stack's layers go unused,
    // their textures are kept as spares for new layers, and destroyed when none came.
    FrameList other;
    other.restart(Video::background());
    add(other, light, 100, 100, 16);
    long frames = 0;
    for (; cache.layers() > 0 && frames <= LayerCache::UNUSED_FRAMES; ++frames) drawn(other, true);
    EXPECT_EQ(cache.layers(), 0u);
    EXPECT_GE(cache.spares(), 1u);
    for (long f = 0; f < LayerCache::SPARE_FRAMES; ++f) drawn(other, true);
    EXPECT_EQ(cache.spares(), 0u);
}

TEST_F(LayerCacheTest, FramesDrawnOnlyInASmallPartMakeNoLayersAndDrawThatPartAsTheirBatchesDo) {
    // Only the cell of the blinking light changes: making a layer would cost its whole run
    // drawn once to save a blend over a few cells.
    const LayerCache::Piece cell{96, 96, 32, 32};
    for (int f = 0; f < 8; ++f) {
        const FrameList frame = frameWith(f % 2 == 0);
        const auto withCache = drawn(frame, true, cell);
        const auto batches = drawn(frame, false);
        std::vector<std::uint32_t> a, b;
        for (int y = cell.y; y < cell.y + cell.height; ++y)
            for (int x = cell.x; x < cell.x + cell.width; ++x) {
                a.push_back(withCache[y * LAYERED_SIDE + x]);
                b.push_back(batches[y * LAYERED_SIDE + x]);
            }
        EXPECT_LE(largestDifference(a, b), 2) << "frame " << f;
    }
    EXPECT_EQ(cache.layersBuilt(), 0);
}

TEST_F(LayerCacheTest, AFrameDrawnInPartLeavesTheRestOfTheWindowAsItWas) {
    // Layers made first: the frame then reads their textures (each read once before anything
    // is drawn), and nothing of them may reach the window outside the part drawn.
    for (int f = 0; f < 4; ++f) drawn(frameWith(false), true);
    ASSERT_GT(cache.layers(), 0u);
    const LayerCache::Piece cell{96, 96, 32, 32};
    const auto pixels = drawn(frameWith(true), true, cell);
    int outside = 0;
    for (int y = 0; y < LAYERED_SIDE; ++y)
        for (int x = 0; x < LAYERED_SIDE; ++x) {
            const bool within = x >= cell.x && x < cell.x + cell.width && y >= cell.y && y < cell.y + cell.height;
            if (!within && pixels[y * LAYERED_SIDE + x] != 0xFF102030u) ++outside;
        }
    EXPECT_EQ(outside, 0);
}

TEST_F(LayerCacheTest, LightAddedBelowSeeThroughPicturesThatStandIsCutAtFullBrightnessAsDrawingCutsIt) {
    // Over the ground and haze (the bottom), a small light that moves every frame, then a
    // bright light added, clouds and a veil that stand: drawn one by one, the added light is
    // cut at full brightness before the clouds blend over it; a layer of the three would add
    // it to what lies below only when laid, uncut.
    const auto glow = picture(0xFFA08060u);
    const std::vector<float> xy{30, 30, 226, 30, 30, 226, 226, 226}, uv{0, 0, 1, 0, 0, 1, 1, 1};
    const std::vector<std::uint32_t> white(4, 0xFFFFFFFFu);
    const std::vector<int> quad{0, 1, 3, 0, 3, 2};
    for (int f = 0; f < 12; ++f) {
        FrameList frame;
        frame.restart(Video::background());
        add(frame, ground, 0, 0, LAYERED_SIDE);
        add(frame, haze, 0, 0, LAYERED_SIDE);
        add(frame, light, 10.0f + 3.0f * static_cast<float>(f), 236, 16);
        frame.add(glow, platform::Graphics::BLEND_ADD, false, {}, {xy, uv, white, quad});
        add(frame, clouds, 0, 0, LAYERED_SIDE);
        add(frame, veil, 20, 20, 200);
        const auto cached = drawn(frame, true);
        if (f >= 4) {
            EXPECT_EQ(cache.layersDrawn(), 2) << "frame " << f << ": the bottom and the pictures over the light";
        }
        EXPECT_LE(largestDifference(cached, drawn(frame, false)), 2) << "frame " << f;
    }
}

TEST_F(LayerCacheTest, ABlackCoverOverTheFrameIsLeftOutAndWhatLiesBelowItIsDrawnAsDarkAsItWouldMakeIt) {
    // A scene fading in: a steady ground and haze, a ship crossing and a light added below a
    // black cover whose alpha falls each frame; clouds and a veil above it. Then the cover
    // stands still long enough to be taken into a layer, then it is opaque, then gone. Clipped
    // within the frame, it does not darken the whole frame alike.
    const auto hull = stripedHull();
    const auto black = picture(0xFF000000u);
    // Bright enough to reach full brightness over the haze: darkened only after it was cut there.
    const auto glow = picture(0xFFA08060u);
    struct Phase {
        const char* name;
        int frames;
        int alpha;  // at the cover's corners; -1 falls from 230 by 15 a frame
        FrameList::Clip clip;
        bool folded;
    };
    const FrameList::Clip none, frameClip{0, 0, LAYERED_SIDE, LAYERED_SIDE, true}, within{0, 0, 200, LAYERED_SIDE, true};
    const Phase phases[] = {{"fading", 12, -1, none, true},
                            {"fading, clipped to the frame", 6, -1, frameClip, true},
                            {"fading, clipped within", 6, -1, within, false},
                            {"standing", 8, 100, none, false},
                            {"opaque", 3, 255, none, false},
                            {"clear", 3, 0, none, false}};
    int f = 0;
    for (const auto& phase : phases)
        for (int k = 0; k < phase.frames; ++k, ++f) {
            const int alpha = phase.alpha >= 0 ? phase.alpha : 230 - 15 * k;
            FrameList frame;
            frame.restart(Video::background());
            add(frame, ground, 0, 0, LAYERED_SIDE);
            add(frame, haze, 0, 0, LAYERED_SIDE);
            addShip(frame, hull, -60.0f + 13.0f * static_cast<float>(f), 40.0f, platform::Graphics::BLEND_NORMAL, {});
            const std::vector<float> xy{120, 30, 170, 30, 120, 80, 170, 80}, uv{0, 0, 1, 0, 0, 1, 1, 1};
            const std::vector<std::uint32_t> white(4, 0xFFFFFFFFu);
            const std::vector<int> quad{0, 1, 3, 0, 3, 2};
            frame.add(glow, platform::Graphics::BLEND_ADD, false, {}, {xy, uv, white, quad});
            // A patch of haze right below the cover: the two stand as a layer once the cover stands.
            add(frame, haze, 60, 60, 100);
            const std::vector<float> all{0, 0, LAYERED_SIDE, 0, 0, LAYERED_SIDE, LAYERED_SIDE, LAYERED_SIDE};
            const std::vector<std::uint32_t> dim(4, static_cast<std::uint32_t>(alpha) << 24 | 0xFFFFFFu);
            frame.add(black, platform::Graphics::BLEND_NORMAL, true, phase.clip, {all, uv, dim, quad});
            add(frame, clouds, 0, 0, LAYERED_SIDE);
            add(frame, veil, 20, 20, 200);
            const auto cached = drawn(frame, true);
            if (phase.alpha < 0 || k >= 4) {
                EXPECT_EQ(cache.coverFolded(), phase.folded) << phase.name << ", frame " << k;
            }
            EXPECT_LE(largestDifference(cached, drawn(frame, false)), 3) << phase.name << ", frame " << k;
        }
}

}  // namespace
