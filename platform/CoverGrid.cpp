/*
 * Sorts a picture's pixels by their alpha into two grids: coarse cells that are clear, opaque or
 * partly covered, and finer squares that are opaque or not. Both are filled when the grid is made,
 * from pixels that are read but not kept. Later changes are told by rectangle, and can only take a
 * cell or square to partly covered or not opaque, never back.
 */
#include "platform/CoverGrid.h"

#include <algorithm>

namespace platform {

std::shared_ptr<CoverGrid> CoverGrid::of(const std::uint32_t* pixels, int width, int height) {
    if (!pixels || width < SMALLEST_SIDE || height < SMALLEST_SIDE) return nullptr;
    auto grid = std::make_shared<CoverGrid>();
    // Rounded up, so the last column takes what is left: a width of 130 gives (130 + 31) / 32 = 5
    // columns, the fifth of 2 pixels.
    grid->columns_ = (width + CELL - 1) / CELL;
    grid->rows_ = (height + CELL - 1) / CELL;
    grid->cells_.resize(static_cast<std::size_t>(grid->columns_) * static_cast<std::size_t>(grid->rows_));
    for (int row = 0; row < grid->rows_; ++row) {
        const int y0 = std::max(row * CELL - MARGIN, 0), y1 = std::min((row + 1) * CELL + MARGIN, height);
        for (int column = 0; column < grid->columns_; ++column) {
            // Cell 1 reads x 30 to 65, two pixels into each neighbour; the picture's edges cut the
            // margin off.
            const int x0 = std::max(column * CELL - MARGIN, 0), x1 = std::min((column + 1) * CELL + MARGIN, width);
            std::uint32_t most = 0, least = 0xFF;
            for (int y = y0; y < y1; ++y) {
                const std::uint32_t* p = pixels + static_cast<std::size_t>(y) * width;
                for (int x = x0; x < x1; ++x) {
                    const std::uint32_t alpha = p[x] >> 24;
                    most = std::max(most, alpha);
                    least = std::min(least, alpha);
                }
            }
            const Cover cover = most == 0 ? CLEAR : least == 0xFF ? OPAQUE : PARTLY;
            grid->cells_[static_cast<std::size_t>(row) * grid->columns_ + column] = cover;
            grid->anyClear_ = grid->anyClear_ || cover == CLEAR;
        }
    }
    grid->findOpaque(pixels, width, height);
    return grid;
}

void CoverGrid::findOpaque(const std::uint32_t* pixels, int width, int height) {
    fineColumns_ = (width + FINE - 1) / FINE;
    fineRows_ = (height + FINE - 1) / FINE;
    // Squares start opaque and one pixel short of full alpha clears them, so a square cut by the
    // edge is judged by the pixels it has.
    opaque_.assign(static_cast<std::size_t>(fineColumns_) * static_cast<std::size_t>(fineRows_), 1);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* p = pixels + static_cast<std::size_t>(y) * width;
        std::uint8_t* row = opaque_.data() + static_cast<std::size_t>(y / FINE) * fineColumns_;
        for (int x = 0; x < width; ++x)
            if ((p[x] >> 24) != 0xFF) row[x / FINE] = 0;
    }
}

void CoverGrid::unsettle(int x0, int y0, int x1, int y1) {
    // A cell counts the pixels up to MARGIN around it: a change that far off reaches it too.
    const int c0 = std::max((x0 - MARGIN) / CELL, 0), c1 = std::min((x1 - 1 + MARGIN) / CELL, columns_ - 1);
    const int r0 = std::max((y0 - MARGIN) / CELL, 0), r1 = std::min((y1 - 1 + MARGIN) / CELL, rows_ - 1);
    for (int row = r0; row <= r1; ++row)
        std::fill_n(cells_.begin() + static_cast<std::ptrdiff_t>(row) * columns_ + c0, std::max(c1 - c0 + 1, 0), PARTLY);
    // No margin here, as a square counts its own pixels alone: a change of x 8 to 15 reaches just
    // square 1.
    const int f0 = std::max(x0 / FINE, 0), f1 = std::min((x1 - 1) / FINE, fineColumns_ - 1);
    const int g0 = std::max(y0 / FINE, 0), g1 = std::min((y1 - 1) / FINE, fineRows_ - 1);
    for (int row = g0; row <= g1; ++row)
        std::fill_n(opaque_.begin() + static_cast<std::ptrdiff_t>(row) * fineColumns_ + f0, std::max(f1 - f0 + 1, 0), 0);
}

}  // namespace platform
