// A window that keeps its picture redraws only the parts of a frame that differ from the last
// one drawn: every place a picture left or reached, and nothing that stood still, in a few
// rectangles that never overlap.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/BatchTrimmer.h"
#include "platform/BitmapData.h"
#include "platform/CoverGrid.h"
#include "platform/FrameDamage.h"
#include "platform/FrameList.h"
#include "platform/Graphics.h"
#include "platform/HiddenBatches.h"

using platform::BitmapData;
using platform::FrameDamage;
using platform::FrameList;

namespace {

constexpr int WIDTH = 640, HEIGHT = 480;
constexpr int CELL = FrameDamage::CELL;

struct Square {
    float x, y, side;
};

class FrameDamageTest : public ::testing::Test {
protected:
    // The ground over the whole frame, then the squares.
    FrameList frame(const std::vector<Square>& squares, std::uint32_t background = 0x000000) const {
        FrameList f;
        f.restart(background);
        add(f, ground, {0, 0, WIDTH});
        for (const auto& s : squares) add(f, ship, s);
        return f;
    }
    static void add(FrameList& f, const std::shared_ptr<BitmapData>& bitmap, const Square& s) {
        const std::vector<float> xy{s.x, s.y, s.x + s.side, s.y, s.x, s.y + s.side, s.x + s.side, s.y + s.side};
        const std::vector<float> uv{0, 0, 1, 0, 0, 1, 1, 1};
        const std::vector<std::uint32_t> colors(4, 0xFFFFFFFFu);
        const std::vector<int> indices{0, 1, 3, 0, 3, 2};
        f.add(bitmap, platform::Graphics::BLEND_NORMAL, true, {}, {xy, uv, colors, indices});
    }
    // Every pixel of the square lies in one of the rectangles.
    static bool covered(const std::vector<FrameDamage::Piece>& rectangles, const Square& s) {
        for (int y = static_cast<int>(s.y); y < s.y + s.side; ++y)
            for (int x = static_cast<int>(s.x); x < s.x + s.side; ++x) {
                if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT) continue;
                bool in = false;
                for (const auto& r : rectangles) in = in || (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height);
                if (!in) return false;
            }
        return true;
    }
    static bool overlapping(const std::vector<FrameDamage::Piece>& r) {
        for (std::size_t a = 0; a < r.size(); ++a)
            for (std::size_t b = a + 1; b < r.size(); ++b)
                if (r[a].x < r[b].x + r[b].width && r[b].x < r[a].x + r[a].width && r[a].y < r[b].y + r[b].height &&
                    r[b].y < r[a].y + r[a].height)
                    return true;
        return false;
    }
    static bool whole(const std::vector<FrameDamage::Piece>& r) {
        return r.size() == 1 && r[0].x == 0 && r[0].y == 0 && r[0].width == WIDTH && r[0].height == HEIGHT;
    }

    std::shared_ptr<BitmapData> ground = BitmapData::create(8, 8, false, 0xFF204060u);
    std::shared_ptr<BitmapData> ship = BitmapData::create(8, 8, true, 0x80FFFFFFu);
    FrameDamage damage;
};

TEST_F(FrameDamageTest, TheFirstFrameIsDrawnWholeAndTheSameFrameAgainNotAtAll) {
    EXPECT_TRUE(whole(damage.measure(frame({{100, 100, 40}}), WIDTH, HEIGHT)));
    EXPECT_TRUE(damage.measure(frame({{100, 100, 40}}), WIDTH, HEIGHT).empty());
    damage.forget();
    EXPECT_TRUE(whole(damage.measure(frame({{100, 100, 40}}), WIDTH, HEIGHT))) << "the window lost its picture";
    EXPECT_TRUE(whole(damage.measure(frame({{100, 100, 40}}, 0x102030), WIDTH, HEIGHT))) << "another background";
}

TEST_F(FrameDamageTest, WhereAPictureWasAndIsIsDrawnAndLittleElse) {
    struct Case {
        const char* what;
        std::vector<Square> before, after;
        std::vector<Square> changed;  // where the frames differ
    };
    const Case cases[] = {
        {"moved by a fraction of a pixel", {{100.25f, 100, 40}}, {{100.5f, 100, 40}}, {{100.25f, 100, 40.25f}}},
        {"moved far", {{40, 40, 50}}, {{400, 300, 50}}, {{40, 40, 50}, {400, 300, 50}}},
        {"come in", {}, {{200, 64, 30}}, {{200, 64, 30}}},
        {"gone", {{200, 64, 30}}, {}, {{200, 64, 30}}},
        {"one of two moved", {{10, 10, 20}, {500, 400, 20}}, {{10, 10, 20}, {501, 400, 20}}, {{500, 400, 21}}},
        {"two that overlap drawn the other way round", {{100, 100, 60}, {130, 130, 60}},
         {{130, 130, 60}, {100, 100, 60}}, {{130, 130, 30}}},
        {"moved outside the frame", {{-200, 10, 50}}, {{-300, 10, 50}}, {}},
    };
    for (const auto& c : cases) {
        damage.forget();
        damage.measure(frame(c.before), WIDTH, HEIGHT);
        const auto rectangles = damage.measure(frame(c.after), WIDTH, HEIGHT);
        for (const auto& s : c.changed) EXPECT_TRUE(covered(rectangles, s)) << c.what;
        EXPECT_FALSE(overlapping(rectangles)) << c.what;
        // The cells the changes reach, one more each way for an edge that falls in a cell's middle.
        double most = 0;
        for (const auto& s : c.changed) most += (s.side + 2 * CELL) * (s.side + 2 * CELL);
        EXPECT_LE(damage.damagedArea(), most) << c.what;
        if (c.changed.empty()) {
            EXPECT_TRUE(rectangles.empty()) << c.what;
        }
    }
}

TEST_F(FrameDamageTest, WhatMovesUnderAnOpaquePictureThatStoodIsNoDamageThere) {
    // A see-through picture reaching under an opaque one (a ship's hull) moves by a pixel: only
    // its part outside the hull shows the change. Its cover is found as the window finds it.
    // Opaque, with its cover grid as a decoded page has it.
    const std::vector<std::uint32_t> pixels(128 * 128, 0xFF806040u);
    const auto hull = BitmapData::fromPixels(128, 128, pixels);
    hull->setCover(platform::CoverGrid::of(pixels.data(), 128, 128));
    const Square under{192, 160, 192};
    platform::HiddenBatches hidden;
    const auto measure = [&](float x) {
        FrameList f = frame({{x, 200, 100}});
        add(f, hull, under);
        const auto& dropped = hidden.find(f, WIDTH, HEIGHT);
        f.drop(dropped);
        hidden.cover().renumber(dropped);
        return damage.measure(f, WIDTH, HEIGHT, &hidden.cover());
    };
    measure(150);
    const auto rectangles = measure(151);
    EXPECT_TRUE(covered(rectangles, {150, 200, 42}));
    for (const auto& r : rectangles)
        EXPECT_FALSE(r.x + r.width > under.x && r.y < under.y + under.side && r.y + r.height > under.y)
            << "damage under the hull at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
    // The hull moved: its place is damaged, what lies under it too.
    const auto moved = [&] {
        FrameList f = frame({{151, 200, 100}});
        add(f, hull, {under.x + 1, under.y, under.side});
        const auto& dropped = hidden.find(f, WIDTH, HEIGHT);
        f.drop(dropped);
        hidden.cover().renumber(dropped);
        return damage.measure(f, WIDTH, HEIGHT, &hidden.cover());
    }();
    EXPECT_TRUE(covered(moved, {under.x, under.y, under.side + 1}));
}

TEST_F(FrameDamageTest, APictureThatMovesChangesOnlyTheCellsItShowsSomethingIn) {
    // A large picture clear but for its middle (the battle's cloud, a prop crossing the field)
    // moves by a pixel. Keyed as the window draws it, its clear parts left out, only the cells
    // around its middle are damaged; keyed whole, all of its box would be.
    constexpr int SIDE = 256, SHOWN = 64;
    std::vector<std::uint32_t> pixels(SIDE * SIDE, 0u);
    for (int y = (SIDE - SHOWN) / 2; y < (SIDE + SHOWN) / 2; ++y)
        for (int x = (SIDE - SHOWN) / 2; x < (SIDE + SHOWN) / 2; ++x) pixels[y * SIDE + x] = 0xC0A0B0C0u;
    const auto haze = BitmapData::fromPixels(SIDE, SIDE, pixels);
    haze->setCover(platform::CoverGrid::of(pixels.data(), SIDE, SIDE));
    platform::BatchTrimmer trimmer;
    const FrameList* shown = nullptr;
    const FrameDamage::Shape drawn = [&](const FrameList::Batch& batch) {
        const FrameList::Geometry whole = shown->geometry(batch);
        const platform::CoverGrid* cover = batch.bitmap->cover();
        return cover ? trimmer.trim(whole, *cover, batch.bitmap->width(), batch.bitmap->height()) : whole;
    };
    const auto measure = [&](float x) {
        FrameList f = frame({});
        add(f, haze, {x, 100, SIDE});
        shown = &f;
        return damage.measure(f, WIDTH, HEIGHT, nullptr, drawn);
    };
    measure(150);
    const auto rectangles = measure(151);
    const float middle = (SIDE - SHOWN) / 2.0f;
    EXPECT_TRUE(covered(rectangles, {150 + middle, 100 + middle, SHOWN + 1}));
    EXPECT_LT(damage.damagedArea(), SIDE * SIDE / 3.0) << "the clear margin of the picture was damaged";
}

TEST_F(FrameDamageTest, APictureDrawnIntoIsDrawnAgainWhereItShows) {
    damage.measure(frame({{300, 200, 40}}), WIDTH, HEIGHT);
    ship->setPixel32(1, 1, 0xFF000000u);
    const auto rectangles = damage.measure(frame({{300, 200, 40}}), WIDTH, HEIGHT);
    EXPECT_TRUE(covered(rectangles, {300, 200, 40}));
    // Only the cells the picture reaches.
    const int cells = (340 / CELL - 300 / CELL + 1) * (240 / CELL - 200 / CELL + 1);
    EXPECT_LE(damage.damagedArea(), static_cast<double>(cells) * CELL * CELL);
}

TEST_F(FrameDamageTest, ScatteredChangesComeInAFewRectanglesThatCoverThemAll) {
    // Small pictures each in a cell of its own, every other cell, each moved by a pixel.
    std::vector<Square> before, after;
    for (int i = 0; i < 30; ++i) {
        const float x = static_cast<float>(2 * CELL * (i % 10) + 8), y = static_cast<float>(2 * CELL * (i / 10 * 2) + 8);
        before.push_back({x, y, 6});
        after.push_back({x + 1, y, 6});
    }
    damage.measure(frame(before), WIDTH, HEIGHT);
    const auto rectangles = damage.measure(frame(after), WIDTH, HEIGHT);
    EXPECT_LE(rectangles.size(), FrameDamage::MOST_RECTANGLES);
    EXPECT_FALSE(overlapping(rectangles));
    EXPECT_FALSE(whole(rectangles));
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_TRUE(covered(rectangles, before[i])) << i;
        EXPECT_TRUE(covered(rectangles, after[i])) << i;
    }
}

TEST_F(FrameDamageTest, DamageOverMostOfTheFrameDrawsItWhole) {
    damage.measure(frame({{0, 0, 400}}), WIDTH, HEIGHT);
    EXPECT_TRUE(whole(damage.measure(frame({{150, 40, 460}}), WIDTH, HEIGHT)));
}

}  // namespace
