// The parts of a frame's changed region that no opaque picture drawn later covers, for the
// layers and batches below it: covered cells are cut out of the region's rectangles, as
// rectangles that never overlap, and only for what lies under the batch that covers them.

#include <gtest/gtest.h>

#include <vector>

#include "platform/OpaqueCover.h"

namespace {

using platform::OpaqueCover;
using Piece = OpaqueCover::Piece;

constexpr int COVER_CELL = 16;

// The area of the rectangles, and whether any two overlap.
double piecesArea(std::span<const Piece> pieces) {
    double sum = 0;
    for (const auto& p : pieces) sum += static_cast<double>(p.width) * p.height;
    return sum;
}

bool piecesOverlap(std::span<const Piece> pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t k = i + 1; k < pieces.size(); ++k) {
            const auto& a = pieces[i];
            const auto& b = pieces[k];
            if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height) return true;
        }
    return false;
}

bool piecesReach(std::span<const Piece> pieces, int x, int y) {
    for (const auto& p : pieces)
        if (x >= p.x && x < p.x + p.width && y >= p.y && y < p.y + p.height) return true;
    return false;
}

// A frame of 8 by 6 cells; batch 5 covers a block of 2 by 2 cells at (2, 1), batch 3 the cell
// (6, 4) and the block's cell (2, 1) too, under batch 5.
OpaqueCover twoCoverers() {
    OpaqueCover cover;
    cover.reset(8 * COVER_CELL, 6 * COVER_CELL, COVER_CELL);
    for (int row = 1; row <= 2; ++row)
        for (int column = 2; column <= 3; ++column) cover.cover(column, row, 5);
    cover.cover(6, 4, 3);
    cover.cover(2, 1, 3);
    return cover;
}

}  // namespace

TEST(OpaqueCover, TheRegionLosesTheCellsCoveredByABatchAboveOnly) {
    const std::vector<Piece> whole{{0, 0, 8 * COVER_CELL, 6 * COVER_CELL}};
    struct Case {
        const char* what;
        std::size_t firstAbove;
        double lost;  // cells cut out
    };
    const Case cases[] = {
        {"under both batches", 0, 5},
        {"between them: batch 3 is not above", 4, 4},
        {"batch 5 itself covers nothing above it", 6, 0},
    };
    for (const auto& c : cases) {
        OpaqueCover cover = twoCoverers();
        const auto pieces = cover.uncovered(whole, c.firstAbove);
        EXPECT_EQ(piecesArea(pieces), piecesArea(whole) - c.lost * COVER_CELL * COVER_CELL) << c.what;
        EXPECT_FALSE(piecesOverlap(pieces)) << c.what;
        EXPECT_EQ(piecesReach(pieces, 2 * COVER_CELL + 3, COVER_CELL + 3), c.firstAbove > 5) << c.what;
        EXPECT_EQ(piecesReach(pieces, 6 * COVER_CELL, 4 * COVER_CELL), c.firstAbove > 3) << c.what;
    }
}

TEST(OpaqueCover, RectanglesOutsideTheCoverAndThoseCutShortAreKeptAsGiven) {
    OpaqueCover cover = twoCoverers();
    // One rectangle clear of the cover, one reaching into the block and ending within a cell.
    const std::vector<Piece> region{{0, 4 * COVER_CELL, 5 * COVER_CELL, 2 * COVER_CELL}, {2 * COVER_CELL, 0, 3 * COVER_CELL + 5, 3 * COVER_CELL}};
    const auto pieces = cover.uncovered(region, 0);
    EXPECT_EQ(piecesArea(pieces), piecesArea(region) - 4 * COVER_CELL * COVER_CELL);
    EXPECT_FALSE(piecesOverlap(pieces));
    EXPECT_TRUE(piecesReach(pieces, 5 * COVER_CELL + 4, 0)) << "the part of a cell the rectangle reaches";
    EXPECT_FALSE(piecesReach(pieces, 5 * COVER_CELL + 5, 0)) << "nothing past the rectangle";
    const std::vector<Piece> clear{{0, 4 * COVER_CELL, 5 * COVER_CELL, 2 * COVER_CELL}};
    EXPECT_EQ(cover.uncovered(clear, 0).data(), clear.data()) << "a region nothing covers is given back as it is";
}

TEST(OpaqueCover, BatchesLeftOutAreCountedOutOfTheCoverersNumbers) {
    OpaqueCover cover = twoCoverers();
    // Batches 1 and 4 are left out: batch 3 becomes 2, batch 5 becomes 3.
    cover.renumber({0, 1, 0, 0, 1, 0});
    const std::vector<Piece> whole{{0, 0, 8 * COVER_CELL, 6 * COVER_CELL}};
    EXPECT_EQ(piecesArea(cover.uncovered(whole, 3)), piecesArea(whole) - 4 * COVER_CELL * COVER_CELL) << "only the block, now batch 3's";
    EXPECT_EQ(piecesArea(cover.uncovered(whole, 4)), piecesArea(whole));
}

TEST(OpaqueCover, AChequeredCoverGivesTheRegionBackWhole) {
    // Too many rectangles would cost a draw each: the region is drawn as it is.
    OpaqueCover cover;
    const int side = 40;
    cover.reset(side * COVER_CELL, side * COVER_CELL, COVER_CELL);
    for (int row = 0; row < side; ++row)
        for (int column = row % 2; column < side; column += 2) cover.cover(column, row, 1);
    const std::vector<Piece> whole{{0, 0, side * COVER_CELL, side * COVER_CELL}};
    EXPECT_EQ(cover.uncovered(whole, 0).size(), 1u);
}
