/*
 * Files numbered rectangles in a repeating table of grid cells and finds those near a query
 * rectangle in ascending rank order. A slot for each rank records the bucket and cell range it was
 * filed under, and unfile reads that range back to find the lists to erase from, so slots and
 * cells must change together. gather reads the cells under its query, skips repeats by a search
 * number, and leaves a series of sorted runs that mergeRuns joins. Entries that are unplaced or
 * span too many cells sit in one separate list, read after the cells.
 */
#include "qor/game/RankGrid.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace qor::game {

namespace {
// Farther out than this a point has no cell (its cell number would not fit).
constexpr double FARTHEST = 1e15;

// The remainder in C++ takes the sign of v, hence the second step: with n = 8, -1 gives -1, then
// 7, and 8 gives 0.
std::size_t wrap(std::int64_t v, int n) { return static_cast<std::size_t>(((v % n) + n) % n); }
auto at(std::vector<std::uint32_t>& v, std::size_t i) { return v.begin() + static_cast<std::ptrdiff_t>(i); }
}  // namespace

// A NaN side fails its comparison and so counts as not placed. Test this before cellOf, whose cast
// is undefined for a value that does not fit.
bool RankGrid::Rect::finite() const {
    return std::abs(left) < FARTHEST && std::abs(top) < FARTHEST && std::abs(right) < FARTHEST &&
           std::abs(bottom) < FARTHEST;
}

// Edges count: a rectangle ending at 10 touches one that starts at 10.
bool RankGrid::Rect::touches(const Rect& other) const {
    return !(other.right < left || other.left > right || other.bottom < top || other.top > bottom);
}

RankGrid::Rect RankGrid::Rect::nowhere() {
    const double none = std::numeric_limits<double>::quiet_NaN();
    return Rect{none, none, none, none};
}

RankGrid::RankGrid(double cellSize, int columns, int rows, int buckets, int mostCellsFiled)
    : cellSize_(cellSize), columns_(columns), rows_(rows), buckets_(buckets), mostCellsFiled_(mostCellsFiled) {
    // One list per cell and bucket: 2 buckets of 8 columns and 4 rows make 64.
    cells_.resize(static_cast<std::size_t>(buckets) * static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    inCells_.resize(static_cast<std::size_t>(buckets));
}

void RankGrid::clear() {
    // Only cells noted in usedCells_ can hold ranks, so the cost follows the cells used, not the
    // table. A cell emptied and filled again is noted twice, which does no harm.
    for (const std::size_t c : usedCells_) cells_[c].clear();
    usedCells_.clear();
    slots_.clear();
    everywhere_.clear();
    std::fill(inCells_.begin(), inCells_.end(), 0);
}

// Floor, not truncation: with cells of 10, -0.5 belongs to cell -1, while a plain cast would put
// it in cell 0.
std::int64_t RankGrid::cellOf(double v) const { return static_cast<std::int64_t>(std::floor(v / cellSize_)); }

// With 8 columns and 4 rows, bucket 1, row 2, column 3 is (1 * 4 + 2) * 8 + 3 = 51, and column 11
// lands there too.
std::size_t RankGrid::cellAt(int bucket, std::int64_t column, std::int64_t row) const {
    return (static_cast<std::size_t>(bucket) * static_cast<std::size_t>(rows_) + wrap(row, rows_)) *
               static_cast<std::size_t>(columns_) +
           wrap(column, columns_);
}

// The rank must not be in the list yet, or it would stand there twice; file sees to that by
// unfiling first.
void RankGrid::insertRank(std::vector<std::uint32_t>& ranks, std::uint32_t rank) {
    // A rank is mostly filed after the others (the list grows at its end): no search then.
    if (ranks.empty() || ranks.back() < rank) ranks.push_back(rank);
    else ranks.insert(std::lower_bound(ranks.begin(), ranks.end(), rank), rank);
}

void RankGrid::eraseRank(std::vector<std::uint32_t>& ranks, std::uint32_t rank) {
    const auto it = std::lower_bound(ranks.begin(), ranks.end(), rank);
    if (it != ranks.end() && *it == rank) ranks.erase(it);
}

// The filed test comes first because the stored range means something only for an entry filed in
// cells.
bool RankGrid::sameCells(const Slot& s, const Rect& r, int bucket) const {
    return s.filed == Filed::Cells && s.bucket == bucket && r.finite() && cellOf(r.left) == s.x0 &&
           cellOf(r.right) == s.x1 && cellOf(r.top) == s.y0 && cellOf(r.bottom) == s.y1;
}

void RankGrid::file(std::uint32_t rank, const Rect& where, int bucket) {
    // Ranks may come in any order; skipped ones get slots marked No. Growing may move the slots,
    // so the reference is taken afterwards.
    if (rank >= slots_.size()) slots_.resize(rank + std::size_t{1}, Slot{Rect{}, 0, 0, 0, -1, -1, 0, Filed::No});
    Slot& s = slots_[rank];
    if (sameCells(s, where, bucket)) {
        // gather tests this rectangle, so an old one would leave the entry out near its new place.
        s.rect = where;  // where in them is noted all the same
        return;
    }
    // Must run before the bucket and range below are overwritten, since it erases by the old ones.
    unfile(rank);
    s.rect = where;
    s.bucket = bucket;
    if (where.finite()) {
        s.x0 = cellOf(where.left);
        s.x1 = cellOf(where.right);
        s.y0 = cellOf(where.top);
        s.y1 = cellOf(where.bottom);
    }
    // A rectangle wider than the table would meet a cell twice.
    if (!where.finite() || s.x1 - s.x0 >= columns_ || s.y1 - s.y0 >= rows_ ||
        (s.x1 - s.x0 + 1) * (s.y1 - s.y0 + 1) > mostCellsFiled_) {
        // Columns 0 to 2 and rows 0 to 1 make 3 * 2 = 6 cells, so a limit of 4 sends the entry
        // here. Its cell range is not read while it is filed this way.
        s.filed = Filed::Everywhere;
        insertRank(everywhere_, rank);
        return;
    }
    s.filed = Filed::Cells;
    // Counts entries, not cells; gather skips a bucket whose count is 0.
    inCells_[static_cast<std::size_t>(bucket)] += 1;
    fileInCells(rank);
}

void RankGrid::fileInCells(std::uint32_t rank) {
    const Slot& s = slots_[rank];
    for (std::int64_t y = s.y0; y <= s.y1; ++y)
        for (std::int64_t x = s.x0; x <= s.x1; ++x) {
            const std::size_t cell = cellAt(s.bucket, x, y);
            if (cells_[cell].empty()) usedCells_.push_back(cell);  // emptied at the next clear
            insertRank(cells_[cell], rank);
        }
}

void RankGrid::unfile(std::uint32_t rank) {
    if (!filed(rank)) return;
    Slot& s = slots_[rank];
    if (s.filed == Filed::Everywhere) {
        eraseRank(everywhere_, rank);
    } else {
        inCells_[static_cast<std::size_t>(s.bucket)] -= 1;
        for (std::int64_t y = s.y0; y <= s.y1; ++y)
            for (std::int64_t x = s.x0; x <= s.x1; ++x) eraseRank(cells_[cellAt(s.bucket, x, y)], rank);
    }
    s.filed = Filed::No;
}

bool RankGrid::gather(const Rect& near, unsigned buckets, std::vector<std::uint32_t>& ranks) {
    if (!near.finite()) return false;
    const std::size_t from = ranks.size();
    // A new number makes all earlier marks stale without touching the slots. Fresh slots hold 0,
    // and the first search is 1.
    const std::uint64_t search = ++searches_;
    const auto take = [&](std::uint32_t rank) {
        Slot& s = slots_[rank];
        if (s.gathered == search) return;
        // Marked before the rectangle is tested, so an entry turned down in one cell is not tested
        // again in the next.
        s.gathered = search;
        // Only entries filed where `near` is: the rest of a cell, its repeats across the
        // plane and the far parts of a large entry are left out.
        if (!s.rect.finite() || near.touches(s.rect)) ranks.push_back(rank);
    };
    // A point far out meets the far entries and the table's repeat of its cells alike.
    const std::int64_t x0 = cellOf(near.left), x1 = std::min(cellOf(near.right), x0 + columns_ - 1);
    // Stops after one full table, or cells would be read twice: with 8 rows, a query over rows 3
    // to 14 ends at 10.
    const std::int64_t y0 = cellOf(near.top), y1 = std::min(cellOf(near.bottom), y0 + rows_ - 1);
    runs_.clear();
    for (int bucket = 0; bucket < buckets_; ++bucket) {
        if (!(buckets >> bucket & 1U) || inCells_[static_cast<std::size_t>(bucket)] == 0) continue;
        for (std::int64_t row = y0; row <= y1; ++row)
            for (std::int64_t column = x0; column <= x1; ++column) {
                const auto& cell = cells_[cellAt(bucket, column, row)];
                if (cell.empty()) continue;
                // Each cell starts a run, already ascending because the cell is. It stays empty if
                // all its ranks were met before or lie elsewhere.
                runs_.push_back(ranks.size());
                for (const std::uint32_t rank : cell) take(rank);
            }
    }
    // The separate list needs its own run, as its ranks may be lower than those just appended.
    runs_.push_back(ranks.size());
    for (const std::uint32_t rank : everywhere_)
        if (buckets >> slots_[rank].bucket & 1U) take(rank);
    mergeRuns(ranks, from);
    return true;
}

void RankGrid::mergeRuns(std::vector<std::uint32_t>& ranks, std::size_t from) {
    const std::size_t end = ranks.size();
    const auto stopOf = [&](std::size_t i) { return i + 1 < runs_.size() ? runs_[i + 1] : end; };
    std::size_t kept = 0;
    // Drops empty runs in place. The ends stay right, because an empty run starts where the next
    // one does.
    for (std::size_t i = 0; i < runs_.size(); ++i)
        if (runs_[i] < stopOf(i)) runs_[kept++] = runs_[i];
    runs_.resize(kept);
    // Neighbouring runs merged in pairs until one is left: a pass for each doubling of the runs.
    while (runs_.size() > 1) {
        merged_.clear();
        nextRuns_.clear();
        for (std::size_t i = 0; i < runs_.size(); i += 2) {
            // An odd run at the end has middle equal to stop and is copied unchanged. Runs 2 7, 3
            // and 5 become 2 3 7 and 5, then 2 3 5 7.
            const std::size_t middle = stopOf(i), stop = i + 1 < runs_.size() ? stopOf(i + 1) : middle;
            // merged_ starts at 0, while the runs count from the start of ranks, whose first
            // `from` entries belong to the caller.
            nextRuns_.push_back(from + merged_.size());
            std::merge(at(ranks, runs_[i]), at(ranks, middle), at(ranks, middle), at(ranks, stop), std::back_inserter(merged_));
        }
        // A pass keeps the number of ranks, so the copy fills the same stretch and `end` stays
        // valid.
        std::copy(merged_.begin(), merged_.end(), at(ranks, from));
        runs_.swap(nextRuns_);
    }
}

}  // namespace qor::game
