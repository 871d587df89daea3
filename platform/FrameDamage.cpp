/*
 * Compares two frames cell by cell and works out the rectangles to redraw. measure() has
 * keyCells() hash the batches into one key a cell, marks the cells whose key differs from
 * lastKeys_, lets findRectangles() gather those into pieces and keeps the new keys for the next
 * call. The steps hand their results on through member vectors, so their order matters. Pieces
 * stay in whole cells while they are joined and become pixels last.
 */
#include "platform/FrameDamage.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/BitmapData.h"

namespace platform {

namespace {

// FNV-1a over 64-bit words, as the frame's digest sums up its batches.
constexpr std::uint64_t KEY_START = 0xcbf29ce484222325ull;
constexpr std::uint64_t KEY_PRIME = 0x100000001b3ull;

// The order of mixing counts: two triangles drawn the other way round give another key.
std::uint64_t mix(std::uint64_t hash, std::uint64_t value) { return (hash ^ value) * KEY_PRIME; }

std::uint64_t pair(float a, float b) {
    return static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(a)) << 32 | std::bit_cast<std::uint32_t>(b);
}

// Damage spread over more pieces than this is looked at in blocks of this many cells a side:
// joining rectangles two by two costs the cube of their number.
constexpr std::size_t MOST_PIECES = 96;
// Also the factor between the passes of findRectangles(), which use blocks of 1 and then 4 cells;
// at 1 the loop would never move on.
constexpr int BLOCK = 4;
// Damage over more of the frame than this redraws all of it: a frame drawn whole costs no
// more than its parts drawn one by one.
constexpr double MOST_SHARE = 0.75;

}  // namespace

void FrameDamage::forget() { known_ = false; }

double FrameDamage::damagedArea() const {
    double area = 0;
    for (const auto& r : rectangles_) area += static_cast<double>(r.width) * r.height;
    return area;
}

bool FrameDamage::whole() const {
    return rectangles_.size() == 1 && rectangles_[0].x == 0 && rectangles_[0].y == 0 && rectangles_[0].width == width_ &&
           rectangles_[0].height == height_;
}

const std::vector<FrameDamage::Piece>& FrameDamage::measure(const FrameList& frame, int frameWidth, int frameHeight,
                                                            const OpaqueCover* cover, const Shape& shape) {
    // Compared before the members are overwritten. The keys do not hold the background, and two
    // sizes can share a grid: widths of 790 and 800 both make 50 columns, so the keys alone would
    // miss the change.
    if (frameWidth != width_ || frameHeight != height_ || frame.background() != background_) known_ = false;
    width_ = std::max(frameWidth, 0), height_ = std::max(frameHeight, 0);
    background_ = frame.background();
    columns_ = (width_ + CELL - 1) / CELL;
    rows_ = (height_ + CELL - 1) / CELL;
    // A cover of other cells than these is of no use here.
    if (cover && (cover->cell() != CELL || cover->columns() != columns_ || cover->rows() != rows_)) cover = nullptr;
    keyCells(frame, cover, shape);
    const std::size_t count = keys_.size();
    damaged_.resize(count);
    // The size test comes before the key test, which could otherwise read past the end of
    // lastKeys_.
    for (std::size_t i = 0; i < count; ++i) damaged_[i] = !known_ || lastKeys_.size() != count || keys_[i] != lastKeys_[i];
    findRectangles();
    // From here the new keys stand for what the window shows: a caller that does not redraw the
    // rectangles has to call forget(), or the next call finds no damage there.
    lastKeys_.swap(keys_);
    known_ = true;
    return rectangles_;
}

void FrameDamage::keyCells(const FrameList& frame, const OpaqueCover* cover, const Shape& shape) {
    keys_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), KEY_START);
    if (keys_.empty()) return;
    const auto& batches = frame.batches();
    // A batch without a bitmap is passed over but still uses up its number, which the cover goes
    // by.
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const auto& batch = batches[index];
        if (!batch.bitmap) continue;
        const FrameList::Geometry g = shape ? shape(batch) : frame.geometry(batch);
        std::uint64_t base = mix(mix(KEY_START, batch.bitmap->serial()), batch.bitmap->changeCount());
        base = mix(base, static_cast<std::uint64_t>(batch.blendMode) << 1 | (batch.smooth ? 1u : 0u));
        const auto& c = batch.clip;
        base = mix(base, static_cast<std::uint64_t>(c.on) << 63 | static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.x)) << 32 |
                             static_cast<std::uint32_t>(c.y));
        base = mix(base, static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.width)) << 32 |
                             static_cast<std::uint32_t>(c.height));
        const std::size_t count = g.indices.empty() ? g.xy.size() / 2 : g.indices.size();
        for (std::size_t t = 0; t + 2 < count; t += 3) {
            std::uint64_t key = base;
            double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
            for (std::size_t k = 0; k < 3; ++k) {
                const auto v = g.indices.empty() ? t + k : static_cast<std::size_t>(g.indices[t + k]);
                const float x = g.xy[2 * v], y = g.xy[2 * v + 1];
                key = mix(mix(mix(key, pair(x, y)), pair(g.uv[2 * v], g.uv[2 * v + 1])), g.colors[v]);
                x0 = std::min(x0, static_cast<double>(x)), x1 = std::max(x1, static_cast<double>(x));
                y0 = std::min(y0, static_cast<double>(y)), y1 = std::max(y1, static_cast<double>(y));
            }
            // The box shrinks to the clip, so cells outside it keep their keys; a clip that misses
            // the triangle leaves a start beyond its end, which the test below turns away.
            if (c.on) {
                x0 = std::max(x0, static_cast<double>(c.x)), y0 = std::max(y0, static_cast<double>(c.y));
                x1 = std::min(x1, static_cast<double>(c.x) + c.width), y1 = std::min(y1, static_cast<double>(c.y) + c.height);
            }
            // Nothing of it within the frame (or no number for a corner): it shows nothing.
            if (!(x0 < width_ && y0 < height_ && x1 > 0 && y1 > 0 && x0 <= x1 && y0 <= y1)) continue;
            // Clamped while still a double, as a far-off corner may not fit an int. 40.5 falls in
            // cell 2 and -3 in cell 0; an edge at exactly 32 also takes cell 2, which errs towards
            // redrawing.
            const auto cell = [](double at, int last) {
                return static_cast<int>(std::clamp(std::floor(at / CELL), 0.0, static_cast<double>(last)));
            };
            const int c0 = cell(x0, columns_ - 1), c1 = cell(x1, columns_ - 1);
            const int r0 = cell(y0, rows_ - 1), r1 = cell(y1, rows_ - 1);
            // A triangle that moves away damages the cells it left as well, since their keys no
            // longer mix it in.
            for (int r = r0; r <= r1; ++r) {
                auto* row = keys_.data() + static_cast<std::size_t>(r) * columns_;
                for (int q = c0; q <= c1; ++q)
                    if (!cover || !cover->hides(q, r, index)) row[q] = mix(row[q], key);
            }
        }
    }
}

void FrameDamage::findRectangles() {
    rectangles_.clear();
    cells_.clear();
    // Runs of damaged cells row by row, a run the row above had too grown down; in blocks
    // when the damage is too scattered to join cell by cell.
    for (int block = 1; block <= BLOCK; block *= BLOCK) {
        cells_.clear();
        const int columns = (columns_ + block - 1) / block, rows = (rows_ + block - 1) / block;
        // One damaged cell marks its whole block, so the coarse pass covers no less than the fine
        // one.
        const auto damaged = [&](int column, int row) {
            for (int r = row * block; r < std::min((row + 1) * block, rows_); ++r)
                for (int q = column * block; q < std::min((column + 1) * block, columns_); ++q)
                    if (damaged_[static_cast<std::size_t>(r) * columns_ + q]) return true;
            return false;
        };
        auto& open = open_;  // indices into cells_ of the runs still growing
        auto& next = next_;
        open.clear();
        for (int row = 0; row < rows; ++row) {
            next.clear();
            for (int column = 0; column < columns;) {
                if (!damaged(column, row)) {
                    ++column;
                    continue;
                }
                const int start = column;
                while (column < columns && damaged(column, row)) ++column;
                const int c0 = start * block, c1 = std::min(column * block, columns_);
                // Only a run of exactly the same columns grows, which keeps the pieces rectangular
                // and apart. Damage in columns 2 to 4 of rows 5 and 6 and columns 2 to 5 of row 7
                // makes two pieces, {2, 5, 5, 7} and {2, 7, 6, 8}.
                const auto same = std::find_if(open.begin(), open.end(), [&](std::size_t i) { return cells_[i].c0 == c0 && cells_[i].c1 == c1; });
                if (same != open.end()) {
                    cells_[*same].r1 = std::min((row + 1) * block, rows_);
                    next.push_back(*same);
                    open.erase(same);
                } else {
                    cells_.push_back({c0, row * block, c1, std::min((row + 1) * block, rows_)});
                    next.push_back(cells_.size() - 1);
                }
            }
            // Runs this row did not carry on are left behind in next and cleared at the next row:
            // they are finished.
            open.swap(next);
        }
        if (cells_.size() <= MOST_PIECES) break;
    }
    while (cells_.size() > MOST_RECTANGLES) joinCheapestPair();
    double area = 0;
    for (const auto& c : cells_) {
        const int x = c.c0 * CELL, y = c.r0 * CELL;
        // Cut at the frame's edge: cells 60 to 62 of a frame 1000 wide start at 960 and are 40
        // wide, not 48.
        rectangles_.push_back({x, y, std::min(c.c1 * CELL, width_) - x, std::min(c.r1 * CELL, height_) - y});
        area += static_cast<double>(rectangles_.back().width) * rectangles_.back().height;
    }
    if (area > MOST_SHARE * width_ * height_) rectangles_.assign(1, {0, 0, width_, height_});
}

void FrameDamage::joinCheapestPair() {
    const auto size = [](const Cells& c) { return static_cast<long>(c.c1 - c.c0) * (c.r1 - c.r0); };
    const auto join = [](const Cells& a, const Cells& b) {
        return Cells{std::min(a.c0, b.c0), std::min(a.r0, b.r0), std::max(a.c1, b.c1), std::max(a.r1, b.r1)};
    };
    std::size_t bestA = 0, bestB = 1;
    long bestAdded = -1;
    for (std::size_t a = 0; a < cells_.size(); ++a)
        for (std::size_t b = a + 1; b < cells_.size(); ++b) {
            // Never below 0 as the rectangles do not overlap, so -1 can mean that no pair was
            // looked at yet. A piece 2 by 1 and one 1 by 1, a cell apart in the same row, add 4 -
            // 2 - 1 = 1.
            const long added = size(join(cells_[a], cells_[b])) - size(cells_[a]) - size(cells_[b]);
            if (bestAdded < 0 || added < bestAdded) bestAdded = added, bestA = a, bestB = b;
        }
    cells_[bestA] = join(cells_[bestA], cells_[bestB]);
    // bestB is always the later of the two, so erasing it does not move bestA.
    cells_.erase(cells_.begin() + static_cast<std::ptrdiff_t>(bestB));
    absorbOverlaps(bestA);
}

void FrameDamage::absorbOverlaps(std::size_t into) {
    for (std::size_t j = 0; j < cells_.size();) {
        const Cells& a = cells_[into];
        const Cells& b = cells_[j];
        if (j == into || a.c1 <= b.c0 || b.c1 <= a.c0 || a.r1 <= b.r0 || b.r1 <= a.r0) {
            ++j;
            continue;
        }
        cells_[into] = {std::min(a.c0, b.c0), std::min(a.r0, b.r0), std::max(a.c1, b.c1), std::max(a.r1, b.r1)};
        cells_.erase(cells_.begin() + static_cast<std::ptrdiff_t>(j));
        // Erasing an earlier entry moves the grown one down by one.
        if (j < into) --into;
        j = 0;  // the grown rectangle may reach one it passed
    }
}

}  // namespace platform
