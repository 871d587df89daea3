#pragma once
// Which cells of a window's frame an opaque picture covers, and from which batch up. Whatever
// is drawn under such a picture there is drawn over again, pixel for pixel: the backdrop under
// a ship's hull, the hull's shadow under the hull, the port's figures under a panel. A batch
// or a layer is drawn only on the cells of the frame that no batch drawn after it covers.
//
// The cells are those HiddenBatches marks, walking the frame from its top batch down: each
// keeps the batch that covered it first, the topmost one, which is all a batch below needs.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/CoveredCells.h"

namespace platform {

class OpaqueCover {
public:
    using Piece = CoveredCells::Piece;

    // More rectangles than this cost the batch a draw each for little saved: the region is
    // drawn whole instead. A battle's six hulls with their turrets cut the region under them
    // into more than 16, which had the backdrop laid under every hull: at 64 the battle fills
    // a fifth fewer pixels a frame (0.93 million against 1.15) for 1.5 to 2.4 ms less processor
    // time a frame, its peak memory within the spread from run to run (227 to 233 MB against
    // 220 to 228). (Once, 64 had kept 10 MB more in the driver than 16.)
    static constexpr std::size_t MOST_PIECES = 64;

    // A frame of this size cut into cells of `cell` pixels square, none covered.
    void reset(int frameWidth, int frameHeight, int cell);
    int cell() const { return cell_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool covered(int column, int row) const { return coverer_[index(column, row)] != 0; }
    // Whether a batch drawn after this one covers the cell.
    bool hides(int column, int row, std::size_t batch) const { return hidden(column, row, batch + 1); }
    // The batch covers the cell, unless one above it does already.
    void cover(int column, int row, std::size_t batch);
    // The batches were numbered anew, the flagged ones left out (none of them covers a cell).
    void renumber(const std::vector<std::uint8_t>& dropped);

    // The parts of the region's rectangles that no batch from `firstAbove` on covers, as
    // rectangles that never overlap; the region itself where none of it is covered. Valid
    // until the next call.
    std::span<const Piece> uncovered(std::span<const Piece> region, std::size_t firstAbove);

private:
    std::size_t index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }
    bool hidden(int column, int row, std::size_t firstAbove) const {
        return coverer_[index(column, row)] > firstAbove;
    }
    // The uncovered runs of one row of the rectangle's cells, as [first, end) columns.
    void runsOfRow(int row, int column0, int column1, std::size_t firstAbove);
    // Adds the rectangle's uncovered part, its rows' runs joined where they repeat; whether
    // any of it was covered (if not, the rectangle is added as it is).
    bool addUncovered(const Piece& r, std::size_t firstAbove);

    int width_ = 0, height_ = 0, cell_ = 1, columns_ = 0, rows_ = 0;
    std::vector<std::uint32_t> coverer_;  // per cell: 1 + the topmost covering batch, 0 for none
    std::uint32_t highest_ = 0;           // the largest of them
    std::vector<std::uint32_t> number_;   // renumber's, kept from frame to frame
    std::vector<Piece> pieces_;
    struct Open {
        int column0 = 0, column1 = 0, row0 = 0;
    };
    std::vector<Open> open_, still_;
    std::vector<std::pair<int, int>> runs_;
};

}  // namespace platform
