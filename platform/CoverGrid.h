#pragma once
// Where a large picture shows anything, cell by cell: each square of CELL by CELL pixels is
// clear (no pixel within MARGIN of it shows anything), opaque (every such pixel is fully
// opaque) or partly covered. Made once from a picture's pixels when it is decoded, it lets a
// window's frame leave out the clear parts of a large picture (a frame's empty middle)
// instead of blending them: a smoothed texture read there finds nothing to blend either.
// Where it is opaque is kept finer too, in squares of FINE pixels: a ship's hull is opaque
// over most of it, but few squares of CELL pixels lie wholly within its outline.

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class CoverGrid {
public:
    static constexpr int CELL = 32;
    static constexpr int FINE = 8;
    // A smoothed read blends the texels around its point: a cell counts its neighbours' pixels
    // this far off.
    static constexpr int MARGIN = 2;
    // Smaller pictures are drawn whole: there is too little to leave out.
    static constexpr int SMALLEST_SIDE = 128;
    enum Cover : std::uint8_t { CLEAR = 0, PARTLY = 1, OPAQUE = 2 };

    // Null for a picture with a side below SMALLEST_SIDE. Pixels are 0xAARRGGBB, rows of `width`.
    static std::shared_ptr<CoverGrid> of(const std::uint32_t* pixels, int width, int height);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    Cover at(int column, int row) const { return cells_[static_cast<std::size_t>(row) * columns_ + column]; }
    bool anyClear() const { return anyClear_; }
    // Whether every pixel of the square of FINE pixels is fully opaque.
    int fineColumns() const { return fineColumns_; }
    int fineRows() const { return fineRows_; }
    bool opaqueAt(int fineColumn, int fineRow) const {
        return opaque_[static_cast<std::size_t>(fineRow) * fineColumns_ + fineColumn] != 0;
    }
    // The pixels of this rectangle (x1, y1 exclusive) changed: the cells they reach are no
    // longer known clear or opaque. Keeps the grid true without reading the pixels again, as a
    // ship's hull loses pixel after pixel to its damage.
    void unsettle(int x0, int y0, int x1, int y1);

private:
    void findOpaque(const std::uint32_t* pixels, int width, int height);

    int columns_ = 0, rows_ = 0;
    bool anyClear_ = false;
    std::vector<Cover> cells_;
    int fineColumns_ = 0, fineRows_ = 0;
    std::vector<std::uint8_t> opaque_;
};

}  // namespace platform
