#pragma once
// The cells of a box in the frame that a picture's triangles reach, given back as rectangles:
// a picture kept in a texture is copied onto them only, not onto the clear rest of its box.

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/FrameList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class CoveredCells {
public:
    // Cells of this many pixels square.
    static constexpr int CELL = 32;
    struct Piece {
        int x = 0, y = 0, width = 0, height = 0;  // in the frame
    };

    // Calls `each` with the bounding box of every triangle of a batch (within its clip) and
    // the triangle's area.
    template <class Each> static void eachTriangle(const FrameList::Geometry& g, const FrameList::Clip& clip, Each each);

    // A box of the frame with no cell marked.
    void reset(int x, int y, int width, int height);
    // Marks the cells a triangle's bounding box reaches within the box.
    void mark(double x0, double y0, double x1, double y1);
    // The marked cells as rectangles cut to the box: the runs of each row, a run the row above
    // had too grown down.
    std::vector<Piece> pieces() const;
    // The area of those rectangles, without making them.
    double area() const;

    // Copies the parts of a texture that holds the picture of the box (x, y, width, height)
    // with its top left at (atX, atY), drawn there by IntoTexture, onto the pieces, moved by
    // (dx, dy) in the frame, and
    // only where they lie within the region's rectangles: pixel for pixel when the frame
    // fills the window, smoothed when the window scales it.
    static void copy(SDL_Renderer* renderer, SDL_Texture* texture, const Piece& box, int atX, int atY,
                     const std::vector<Piece>& pieces, int dx, int dy, std::span<const Piece> region);

private:
    Piece box_;
    int columns_ = 0, rows_ = 0;
    std::vector<unsigned char> cells_;
};

template <class Each>
void CoveredCells::eachTriangle(const FrameList::Geometry& g, const FrameList::Clip& clip, Each each) {
    const std::size_t count = g.indices.empty() ? g.xy.size() / 2 : g.indices.size();
    for (std::size_t t = 0; t + 2 < count; t += 3) {
        double x[3], y[3];
        for (std::size_t k = 0; k < 3; ++k) {
            const auto v = g.indices.empty() ? t + k : static_cast<std::size_t>(g.indices[t + k]);
            x[k] = g.xy[2 * v];
            y[k] = g.xy[2 * v + 1];
        }
        double x0 = std::min({x[0], x[1], x[2]}), x1 = std::max({x[0], x[1], x[2]});
        double y0 = std::min({y[0], y[1], y[2]}), y1 = std::max({y[0], y[1], y[2]});
        if (clip.on) {
            x0 = std::max(x0, static_cast<double>(clip.x)), y0 = std::max(y0, static_cast<double>(clip.y));
            x1 = std::min(x1, static_cast<double>(clip.x + clip.width));
            y1 = std::min(y1, static_cast<double>(clip.y + clip.height));
        }
        if (x1 <= x0 || y1 <= y0) continue;
        each(x0, y0, x1, y1, std::abs((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0])) / 2);
    }
}

}  // namespace platform
