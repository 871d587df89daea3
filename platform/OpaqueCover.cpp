/*
 * Turns a per-cell record of covering batches into the rectangles still worth drawing. A cell
 * holds the batch number plus one, so 0 means uncovered and a value greater than firstAbove means
 * that batch firstAbove or a later one covers it. The grid is sized by reset(), filled by cover()
 * from the top batch down, and brought in line by renumber() if batches are left out; uncovered()
 * then queries it, reusing the member vectors as scratch space.
 */
#include "platform/OpaqueCover.h"

#include <algorithm>

namespace platform {

void OpaqueCover::reset(int frameWidth, int frameHeight, int cell) {
    width_ = std::max(frameWidth, 0), height_ = std::max(frameHeight, 0), cell_ = std::max(cell, 1);
    // Rounded up, so a partial cell at the edge counts: 100 pixels in cells of 16 give 7 columns.
    columns_ = (width_ + cell_ - 1) / cell_;
    rows_ = (height_ + cell_ - 1) / cell_;
    coverer_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
    highest_ = 0;
}

void OpaqueCover::cover(int column, int row, std::size_t batch) {
    auto& coverer = coverer_[index(column, row)];
    // The first batch to claim a cell keeps it, which is the topmost only because callers come
    // from the top down.
    if (coverer != 0) return;
    coverer = static_cast<std::uint32_t>(batch + 1);
    highest_ = std::max(highest_, coverer);
}

void OpaqueCover::renumber(const std::vector<std::uint8_t>& dropped) {
    if (highest_ == 0) return;
    // The new number of each batch: its old one less the batches left out before it.
    number_.resize(highest_);
    std::uint32_t left = 0;
    for (std::uint32_t i = 0; i < highest_; ++i) {
        // With batch 1 of four dropped the new numbers are 0, 1, 1, 2, so a cell holding 4 (batch
        // 3) becomes 3 (batch 2).
        number_[i] = i - left;
        if (i < dropped.size() && dropped[i]) ++left;
    }
    highest_ = 0;
    for (auto& coverer : coverer_) {
        if (coverer == 0) continue;
        coverer = number_[coverer - 1] + 1;
        highest_ = std::max(highest_, coverer);
    }
}

std::span<const OpaqueCover::Piece> OpaqueCover::uncovered(std::span<const Piece> region, std::size_t firstAbove) {
    // No cell holds more than highest_, so none can be hidden here and the grid need not be
    // scanned.
    if (firstAbove >= highest_) return region;
    pieces_.clear();
    bool cut = false;
    for (const auto& r : region) {
        // The call stands first so that it runs even once cut is true; otherwise later rectangles
        // would be lost.
        cut = addUncovered(r, firstAbove) || cut;
        if (pieces_.size() > MOST_PIECES) return region;
    }
    return cut ? std::span<const Piece>(pieces_) : region;
}

void OpaqueCover::runsOfRow(int row, int column0, int column1, std::size_t firstAbove) {
    runs_.clear();
    for (int column = column0; column < column1;) {
        if (hidden(column, row, firstAbove)) {
            ++column;
            continue;
        }
        const int first = column;
        while (column < column1 && !hidden(column, row, firstAbove)) ++column;
        runs_.emplace_back(first, column);
    }
}

bool OpaqueCover::addUncovered(const Piece& r, std::size_t firstAbove) {
    const int x1 = std::min(r.x + r.width, width_), y1 = std::min(r.y + r.height, height_);
    const int column0 = std::max(r.x, 0) / cell_, row0 = std::max(r.y, 0) / cell_;
    // Cells partly inside the rectangle are included; close() trims the result back to its pixels.
    const int column1 = std::min((x1 + cell_ - 1) / cell_, columns_), row1 = std::min((y1 + cell_ - 1) / cell_, rows_);
    bool any = false;
    for (int row = row0; row < row1 && !any; ++row)
        for (int column = column0; column < column1 && !any; ++column) any = hidden(column, row, firstAbove);
    if (!any) {
        pieces_.push_back(r);
        return false;
    }
    const auto close = [&](const Open& o, int rowEnd) {
        const int px0 = std::max(r.x, o.column0 * cell_), px1 = std::min(r.x + r.width, o.column1 * cell_);
        const int py0 = std::max(r.y, o.row0 * cell_), py1 = std::min(r.y + r.height, rowEnd * cell_);
        if (px1 > px0 && py1 > py0) pieces_.push_back({px0, py0, px1 - px0, py1 - py0});
    };
    open_.clear();
    for (int row = row0; row < row1; ++row) {
        runsOfRow(row, column0, column1, firstAbove);
        // A run the row above had too grows its rectangle down; the others close or open.
        still_.clear();
        std::size_t k = 0;
        // Both open_ and runs_ are in column order, so one pass with k pairs them. If rows 0 and 1
        // have the run [0, 4) and row 2 has [0, 2), the first closes two cells high and the second
        // opens at row 2.
        for (const auto& o : open_) {
            while (k < runs_.size() && runs_[k].first < o.column0) still_.push_back({runs_[k].first, runs_[k].second, row}), ++k;
            if (k < runs_.size() && runs_[k].first == o.column0 && runs_[k].second == o.column1) {
                still_.push_back(o);
                ++k;
            } else {
                close(o, row);
            }
        }
        for (; k < runs_.size(); ++k) still_.push_back({runs_[k].first, runs_[k].second, row});
        std::sort(still_.begin(), still_.end(), [](const Open& a, const Open& b) { return a.column0 < b.column0; });
        open_.swap(still_);
    }
    // Rectangles still growing at the last row have had nothing to close them yet.
    for (const auto& o : open_) close(o, row1);
    return true;
}

}  // namespace platform
