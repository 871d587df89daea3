#pragma once
// Places boxes in a texture of a fixed size, row by row: each row (a shelf) is as tall as the
// first box it took and takes boxes up to that height side by side. A box is never moved or
// taken out; the texture is used again whole once cleared.

#include <vector>

namespace platform {

class AtlasShelves {
public:
    AtlasShelves(int width, int height) : width_(width), height_(height) {}

    // Where the box's top left goes; false when no shelf and no room below them holds it.
    bool place(int width, int height, int& x, int& y);
    void clear();

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    // Rows are made in steps of this many pixels, so that boxes about as tall share them.
    static constexpr int STEP = 16;

    Shelf* best(int width, int height, bool anyHeight);

    int width_, height_;
    int bottom_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace platform
