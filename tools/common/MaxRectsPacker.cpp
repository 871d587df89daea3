/*
 * Places rectangles one by one in a fixed area, tracking the room left as a list of free
 * rectangles that may overlap one another. An insert picks the tightest fit in that list, cuts the
 * placed rectangle out of all free ones it touches, then drops those lying inside others. Room
 * once taken is not given back.
 */
#include "MaxRectsPacker.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool contains(const PackRect& outer, const PackRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Strict comparisons let neighbours share an edge: one ending at x 10 does not overlap one
// starting there.
bool overlaps(const PackRect& a, const PackRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

MaxRectsPacker::MaxRectsPacker(int width, int height, bool allowRotation) : allowRotation_(allowRotation) {
    free_.push_back({0, 0, width, height});
}

void MaxRectsPacker::consider(Choice& best, bool& found, int w, int h, bool rotated) const {
    for (const PackRect& f : free_) {
        if (w > f.w || h > f.h) continue;
        long dx = f.w - w, dy = f.h - h;
        long shortSide = std::min(dx, dy), longSide = std::max(dx, dy);
        // The smaller leftover decides, then the larger. A 30 by 20 piece leaves 70 and 5 in a 100
        // by 25 space, but 10 and 20 in a 40 by 40 one, so the first wins. Equal fits keep the
        // earlier choice, hence the unrotated one.
        bool better = !found || shortSide < best.shortSide ||
                      (shortSide == best.shortSide && longSide < best.longSide);
        if (better) {
            best = {{f.x, f.y, w, h}, rotated, shortSide, longSide};
            found = true;
        }
    }
}

std::optional<Placement> MaxRectsPacker::insert(int w, int h) {
    Choice best;
    bool found = false;
    consider(best, found, w, h, false);
    if (allowRotation_ && w != h) consider(best, found, h, w, true);
    // A failed insert leaves the free list untouched, so a smaller piece can still be tried.
    if (!found) return std::nullopt;
    split(best.rect);
    prune();
    return Placement{best.rect.x, best.rect.y, best.rotated};
}

// Every free rectangle that the new one overlaps is replaced by the up to four maximal
// pieces of it that lie outside the new one.
void MaxRectsPacker::split(const PackRect& used) {
    std::vector<PackRect> next;
    for (const PackRect& f : free_) {
        if (!overlaps(f, used)) {
            next.push_back(f);
            continue;
        }
        // The pieces keep the full height or width and so overlap: 30 by 20 placed at the corner
        // of a 100 by 100 space leaves 70 by 100 beside it and 100 by 80 below.
        if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
        if (used.x + used.w < f.x + f.w) next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
        if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
        if (used.y + used.h < f.y + f.h) next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
    }
    free_ = std::move(next);
}

void MaxRectsPacker::prune() {
    std::vector<PackRect> kept;
    for (std::size_t i = 0; i < free_.size(); ++i) {
        bool inside = false;
        for (std::size_t j = 0; j < free_.size() && !inside; ++j) {
            if (i == j || !contains(free_[j], free_[i])) continue;
            // Of two equal rectangles keep the first one only.
            inside = !contains(free_[i], free_[j]) || j < i;
        }
        if (!inside) kept.push_back(free_[i]);
    }
    free_ = std::move(kept);
}
