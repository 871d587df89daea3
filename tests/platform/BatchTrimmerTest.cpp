// A large picture's clear parts are left out of a window's frame: the cover grid tells which
// cells of the picture show anything (a smoothed read's reach included), and the trimmer cuts
// each quad that shows such a picture into the pieces over those cells, with the texture
// coordinates the whole quad gives each point.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/BatchTrimmer.h"
#include "platform/BitmapData.h"
#include "platform/CoverGrid.h"

using platform::BatchTrimmer;
using platform::BitmapData;
using platform::CoverGrid;
using platform::FrameList;

namespace {

constexpr int SIDE = 256;  // 8 by 8 cells

// A picture of SIDE by SIDE pixels: opaque where `shows` says, clear elsewhere.
template <class Shows> std::vector<std::uint32_t> picture(Shows shows) {
    std::vector<std::uint32_t> pixels(SIDE * SIDE, 0);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            if (shows(x, y)) pixels[static_cast<std::size_t>(y) * SIDE + x] = 0xFF336699;
    return pixels;
}

// A frame 32 pixels wide (a cell) around a clear middle; the cells next to the frame count its
// edge within their margin, so cells 2 to 5 of each row and column are clear.
std::vector<std::uint32_t> framePicture() {
    return picture([](int x, int y) { return x < 32 || y < 32 || x >= SIDE - 32 || y >= SIDE - 32; });
}

struct Quad {
    std::vector<float> xy, uv;
    std::vector<std::uint32_t> colors = std::vector<std::uint32_t>(4, 0xFFFFFFFF);
    std::vector<int> indices{0, 1, 3, 0, 3, 2};
    FrameList::Geometry geometry() const {
        return {xy, uv, colors, indices};
    }
};

// The whole picture on a 512 by 512 square at (100, 50); `turned`, stored a quarter turn.
Quad wholePicture(bool turned = false) {
    Quad q;
    q.xy = {100, 50, 612, 50, 100, 562, 612, 562};
    q.uv = turned ? std::vector<float>{1, 0, 1, 1, 0, 0, 0, 1} : std::vector<float>{0, 0, 1, 0, 0, 1, 1, 1};
    return q;
}

// The share of the frame's area the pieces cover, and whether a point is covered.
struct Pieces {
    std::vector<std::array<float, 8>> xy, uv;  // four corners of each piece
    double area() const {
        double total = 0;
        for (const auto& p : xy) total += (p[2] - p[0]) * (p[5] - p[1]);
        return total;
    }
    bool covers(double x, double y) const {
        for (const auto& p : xy)
            if (x >= std::min(p[0], p[2]) && x <= std::max(p[0], p[2]) && y >= std::min(p[1], p[5]) &&
                y <= std::max(p[1], p[5]))
                return true;
        return false;
    }
};

Pieces piecesOf(const FrameList::Geometry& g) {
    Pieces out;
    for (std::size_t i = 0; i + 6 <= g.indices.size(); i += 6) {
        std::array<float, 8> xy{}, uv{};
        for (int k = 0; k < 4; ++k) {
            const auto v = static_cast<std::size_t>(g.indices[i] + k);
            xy[2 * k] = g.xy[2 * v], xy[2 * k + 1] = g.xy[2 * v + 1];
            uv[2 * k] = g.uv[2 * v], uv[2 * k + 1] = g.uv[2 * v + 1];
        }
        out.xy.push_back(xy);
        out.uv.push_back(uv);
    }
    return out;
}

}  // namespace

TEST(CoverGrid, CellsAreClearOpaqueOrPartlyCoveredCountingASmoothedReadsReach) {
    const auto pixels = picture([](int x, int y) {
        if (y < 32) return x < 64;         // row 0: cells 0 and 1 opaque
        if (y < 64) return x == 100;       // row 1: one pixel column in cell 3
        return false;
    });
    const auto grid = CoverGrid::of(pixels.data(), SIDE, SIDE);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->columns(), 8);
    EXPECT_EQ(grid->rows(), 8);
    // Cell 1's read reaches cell 2's first pixels: cell 1 is opaque only if cell 2's margin is.
    EXPECT_EQ(grid->at(0, 0), CoverGrid::PARTLY) << "its margin reaches into row 1, which is clear there";
    EXPECT_EQ(grid->at(2, 0), CoverGrid::PARTLY) << "cell 1's pixels lie within its margin";
    EXPECT_EQ(grid->at(3, 0), CoverGrid::PARTLY) << "the pixel column of the row below lies within its margin";
    EXPECT_EQ(grid->at(5, 0), CoverGrid::CLEAR);
    EXPECT_EQ(grid->at(3, 1), CoverGrid::PARTLY);
    EXPECT_EQ(grid->at(3, 2), CoverGrid::PARTLY) << "the column ends at row 1's last pixel, within the margin";
    EXPECT_EQ(grid->at(3, 3), CoverGrid::CLEAR);
    EXPECT_TRUE(grid->anyClear());
    // Finer, a square is opaque when its own pixels all are: the edge of the opaque part is found
    // to the square.
    EXPECT_EQ(grid->fineColumns(), SIDE / CoverGrid::FINE);
    EXPECT_TRUE(grid->opaqueAt(7, 3)) << "the last square left of x 64 in row 0's band";
    EXPECT_FALSE(grid->opaqueAt(8, 3));
    EXPECT_FALSE(grid->opaqueAt(12, 6)) << "the one pixel column does not make its square opaque";

    const auto solid = picture([](int, int) { return true; });
    EXPECT_EQ(CoverGrid::of(solid.data(), SIDE, SIDE)->at(4, 4), CoverGrid::OPAQUE);
    EXPECT_FALSE(CoverGrid::of(solid.data(), SIDE, SIDE)->anyClear());
    EXPECT_FALSE(CoverGrid::of(solid.data(), 64, 64)) << "a small picture has no grid";
}

TEST(CoverGrid, ACopiedPictureKeepsItsGridThroughChangesWhichLeaveTheCellsTheyReachNeitherClearNorOpaque) {
    // The left half opaque, the right half clear, as a ship's hull beside empty space.
    const auto pixels = picture([](int x, int) { return x < SIDE / 2; });
    const auto source = BitmapData::fromPixels(SIDE, SIDE, pixels);
    const auto hull = BitmapData::copyOf(*source, 0, 0, SIDE, SIDE);
    ASSERT_TRUE(hull->cover()) << "a large copy has a grid";
    EXPECT_EQ(hull->cover()->at(1, 1), CoverGrid::OPAQUE);
    EXPECT_EQ(hull->cover()->at(6, 1), CoverGrid::CLEAR);

    hull->setPixel32(40, 40, 0);           // damage: cell (1, 1) loses a pixel
    hull->setPixel32(200, 200, 0xFFFFFFFFu);  // and a clear cell gains one
    hull->setPixel32(33, 100, 0);          // within the margin of cell (0, 3) too
    ASSERT_TRUE(hull->cover()) << "a change keeps the grid";
    EXPECT_EQ(hull->cover()->at(1, 1), CoverGrid::PARTLY) << "no longer known opaque";
    EXPECT_EQ(hull->cover()->at(6, 6), CoverGrid::PARTLY) << "no longer known clear";
    EXPECT_EQ(hull->cover()->at(0, 3), CoverGrid::PARTLY) << "a smoothed read there reaches the lost pixel";
    EXPECT_EQ(hull->cover()->at(2, 1), CoverGrid::OPAQUE) << "a cell the changes do not reach keeps its cover";
    EXPECT_EQ(hull->cover()->at(6, 1), CoverGrid::CLEAR);
    EXPECT_FALSE(hull->cover()->opaqueAt(40 / CoverGrid::FINE, 40 / CoverGrid::FINE)) << "the square that lost a pixel";
    EXPECT_TRUE(hull->cover()->opaqueAt(40 / CoverGrid::FINE + 1, 40 / CoverGrid::FINE)) << "its neighbour keeps its pixels";
}

TEST(BatchTrimmer, AFramesClearMiddleIsLeftOutAndThePiecesMapAsTheWholeQuad) {
    const auto pixels = framePicture();
    const auto grid = CoverGrid::of(pixels.data(), SIDE, SIDE);
    for (const bool turned : {false, true}) {
        BatchTrimmer trimmer;
        const Quad quad = wholePicture(turned);
        const auto trimmed = trimmer.trim(quad.geometry(), *grid, SIDE, SIDE);
        const Pieces pieces = piecesOf(trimmed);
        ASSERT_FALSE(pieces.xy.empty()) << "turned " << turned;
        // The four clear cells of each side of the middle (256 frame pixels) go; the rest stays.
        const double whole = 512.0 * 512.0, middle = 256.0 * 256.0;
        EXPECT_NEAR(pieces.area(), whole - middle, 1) << "turned " << turned;
        EXPECT_FALSE(pieces.covers(356, 306)) << "the middle";
        for (const auto& [x, y] : {std::pair{101.0, 51.0}, {611.0, 561.0}, {356.0, 60.0}, {605.0, 306.0}})
            EXPECT_TRUE(pieces.covers(x, y)) << x << ", " << y << " of the border, turned " << turned;
        // Every piece's corners take the texture coordinates of the whole quad at that point.
        for (std::size_t p = 0; p < pieces.xy.size(); ++p) {
            for (int k = 0; k < 4; ++k) {
                const double a = (pieces.xy[p][2 * k] - 100) / 512, b = (pieces.xy[p][2 * k + 1] - 50) / 512;
                const double u = turned ? 1 - b : a, v = turned ? a : b;
                EXPECT_NEAR(pieces.uv[p][2 * k], u, 1e-6);
                EXPECT_NEAR(pieces.uv[p][2 * k + 1], v, 1e-6);
            }
        }
    }
}

TEST(BatchTrimmer, QuadsThatCannotBeTrimmedPassAsTheyAre) {
    const auto pixels = framePicture();
    const auto grid = CoverGrid::of(pixels.data(), SIDE, SIDE);
    struct Case {
        const char* what;
        Quad quad;
    };
    Quad small = wholePicture();
    small.uv = {0.4f, 0.4f, 0.6f, 0.4f, 0.4f, 0.6f, 0.6f, 0.6f};  // 51 by 51 texels
    Quad tinted = wholePicture();
    tinted.colors[3] = 0x80FFFFFF;
    Quad sheared = wholePicture();
    sheared.xy[6] += 40;  // not a parallelogram
    Quad repeated = wholePicture();
    repeated.uv = {0, 0, 2, 0, 0, 2, 2, 2};
    Quad loose = wholePicture();
    loose.indices = {0, 1, 2, 1, 3, 2};  // triangles of another order: not a sprite's quad
    const std::vector<Case> cases = {{"a small part of the picture", small},
                                     {"corners of different colours", tinted},
                                     {"a quad that is not a parallelogram", sheared},
                                     {"a picture repeated", repeated},
                                     {"triangles that are no sprite's quad", loose}};
    for (const auto& c : cases) {
        BatchTrimmer trimmer;
        const auto g = c.quad.geometry();
        const auto out = trimmer.trim(g, *grid, SIDE, SIDE);
        EXPECT_EQ(out.indices.data(), g.indices.data()) << c.what;
        EXPECT_EQ(out.xy.data(), g.xy.data()) << c.what;
    }
}

TEST(BatchTrimmer, OtherTrianglesOfTheBatchKeepTheirPlaceAfterATrimmedQuad) {
    const auto pixels = framePicture();
    const auto grid = CoverGrid::of(pixels.data(), SIDE, SIDE);
    Quad q = wholePicture();
    // A text glyph's triangles after the quad, as extra geometry comes.
    for (float v : {700.f, 10.f, 710.f, 10.f, 700.f, 20.f}) q.xy.push_back(v);
    for (float v : {0.f, 0.f, 0.1f, 0.f, 0.f, 0.1f}) q.uv.push_back(v);
    for (int i = 0; i < 3; ++i) q.colors.push_back(0xFF00FF00);
    q.indices.insert(q.indices.end(), {4, 5, 6});
    BatchTrimmer trimmer;
    const auto out = trimmer.trim(q.geometry(), *grid, SIDE, SIDE);
    ASSERT_GE(out.indices.size(), 9u);
    EXPECT_EQ(std::vector<int>(out.indices.end() - 3, out.indices.end()), (std::vector<int>{4, 5, 6}))
        << "the glyph keeps its vertices and is drawn after the picture's pieces";
    for (int k = 0; k < 3; ++k) EXPECT_EQ(out.colors[static_cast<std::size_t>(4 + k)], 0xFF00FF00u);
}
