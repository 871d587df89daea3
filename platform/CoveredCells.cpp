/*
 * Gathers the cells of a box that triangles touch, turns them into rectangles that do not overlap,
 * and copies a texture onto such rectangles. Setting the box comes first and clears the marks;
 * marking follows, in frame coordinates, and then the rectangles or their area can be read. The
 * copying uses none of that state: box, rectangles and offset are passed in.
 */
#include "platform/CoveredCells.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/FrameList.h"
#include "platform/IntoTexture.h"

namespace platform {

void CoveredCells::reset(int x, int y, int width, int height) {
    box_ = {x, y, std::max(width, 0), std::max(height, 0)};
    columns_ = (box_.width + CELL - 1) / CELL;
    rows_ = (box_.height + CELL - 1) / CELL;
    cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
}

void CoveredCells::mark(double x0, double y0, double x1, double y1) {
    // A triangle wholly outside the box (off the frame) reaches none of its cells.
    if (x1 <= box_.x || y1 <= box_.y || x0 >= box_.x + box_.width || y0 >= box_.y + box_.height) return;
    const auto cell = [](double at, int last) { return std::clamp(static_cast<int>(std::floor(at / CELL)), 0, last); };
    // The far edge is rounded up before dividing, so a cell too many may be marked but none too
    // few: in a box at x 100, a triangle from 110 to 163.5 reaches column 2, as 164 - 100 = 64.
    const int c0 = cell(x0 - box_.x, columns_ - 1), c1 = cell(std::ceil(x1) - box_.x, columns_ - 1);
    const int r0 = cell(y0 - box_.y, rows_ - 1), r1 = cell(std::ceil(y1) - box_.y, rows_ - 1);
    for (int r = r0; r <= r1; ++r)
        std::fill_n(cells_.begin() + static_cast<std::ptrdiff_t>(r) * columns_ + c0, c1 - c0 + 1, 1);
}

// Goes down the rows with the rectangles still growing in `open`. A run continues one only when
// both ends match: columns 1 and 2 in rows 0 and 1, then 1 to 3 in row 2, give a piece of 64 by 64
// and below it one of 96 by 32.
std::vector<CoveredCells::Piece> CoveredCells::pieces() const {
    std::vector<Piece> done;
    std::vector<std::array<int, 3>> open, next;  // first column, end column, first row
    const auto close = [&](const std::array<int, 3>& r, int endRow) {
        const int x = r[0] * CELL, y = r[2] * CELL;
        done.push_back({box_.x + x, box_.y + y, std::min(r[1] * CELL, box_.width) - x,
                        std::min(endRow * CELL, box_.height) - y});
    };
    for (int row = 0; row < rows_; ++row) {
        next.clear();
        for (int column = 0; column < columns_;) {
            if (!cells_[static_cast<std::size_t>(row) * columns_ + column]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < columns_ && cells_[static_cast<std::size_t>(row) * columns_ + column]) ++column;
            const auto same = std::find_if(open.begin(), open.end(), [&](const auto& r) { return r[0] == start && r[1] == column; });
            if (same != open.end()) {
                next.push_back(*same);
                open.erase(same);
            } else {
                next.push_back({start, column, row});
            }
        }
        // What is left in `open` matched no run of this row, so it ended with the row above; `row`
        // is its exclusive end.
        for (const auto& r : open) close(r, row);
        open.swap(next);
    }
    // Rectangles that reach the last row have no later row to close them.
    for (const auto& r : open) close(r, rows_);
    return done;
}

double CoveredCells::area() const {
    // The marked cells, those of the last column and row cut to the box as the pieces are.
    double area = 0;
    for (int row = 0; row < rows_; ++row) {
        const int height = std::min(CELL, box_.height - row * CELL);
        for (int column = 0; column < columns_; ++column)
            if (cells_[static_cast<std::size_t>(row) * columns_ + column])
                area += static_cast<double>(std::min(CELL, box_.width - column * CELL)) * height;
    }
    return area;
}

// A part that lies in two rectangles of the region is copied once for each.
void CoveredCells::copy(SDL_Renderer* renderer, SDL_Texture* texture, const Piece& box, int atX, int atY,
                        const std::vector<Piece>& pieces, int dx, int dy, std::span<const Piece> region) {
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    FrameList::useScaleMode(renderer, texture, scaleX == 1 && scaleY == 1 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    for (const auto& piece : pieces) {
        // The piece within the box (the cells may reach past it).
        const int x0 = std::max(piece.x, box.x), y0 = std::max(piece.y, box.y);
        const int x1 = std::min(piece.x + piece.width, box.x + box.width);
        const int y1 = std::min(piece.y + piece.height, box.y + box.height);
        if (x1 <= x0 || y1 <= y0) continue;
        // Where it lands in the frame, cut to each rectangle of the region.
        for (const auto& r : region) {
            const int px0 = std::max(x0 + dx, r.x), py0 = std::max(y0 + dy, r.y);
            const int px1 = std::min(x1 + dx, r.x + r.width), py1 = std::min(y1 + dy, r.y + r.height);
            if (px1 <= px0 || py1 <= py0) continue;
            // Undoes the move to find the texel: with the box at x 100, atX 1 and dx 5, frame x
            // 110 was 105, which is 5 into the box, so texture x 6 is read.
            const SDL_Rect from{atX + px0 - dx - box.x, atY + py0 - dy - box.y, px1 - px0, py1 - py0};
            IntoTexture::copy(renderer, texture, from, {px0, py0, px1 - px0, py1 - py0});
        }
    }
}

}  // namespace platform
