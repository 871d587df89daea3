#include "platform/AtlasShelves.h"

#include <algorithm>

namespace platform {

AtlasShelves::Shelf* AtlasShelves::best(int width, int height, bool anyHeight) {
    Shelf* found = nullptr;
    for (auto& shelf : shelves_) {
        if (shelf.height < height || shelf.used + width > width_) continue;
        // A low box in a tall row wastes the row's height above it; a new row wastes none.
        if (!anyHeight && shelf.height > 2 * height) continue;
        if (!found || shelf.height < found->height) found = &shelf;
    }
    return found;
}

bool AtlasShelves::place(int width, int height, int& x, int& y) {
    if (width <= 0 || height <= 0 || width > width_ || height > height_) return false;
    Shelf* shelf = best(width, height, false);
    // The last row may be lower than a step's whole.
    const int rowHeight = std::min((height + STEP - 1) / STEP * STEP, height_ - bottom_);
    if (!shelf && rowHeight >= height) {
        shelves_.push_back({bottom_, rowHeight, 0});
        bottom_ += rowHeight;
        shelf = &shelves_.back();
    }
    if (!shelf) shelf = best(width, height, true);
    if (!shelf) return false;
    x = shelf->used;
    y = shelf->y;
    shelf->used += width;
    return true;
}

void AtlasShelves::clear() {
    shelves_.clear();
    bottom_ = 0;
}

}  // namespace platform
