#pragma once
// Leaves the clear parts of large pictures out of a batch before a window's frame draws it.
// Each quad of the batch (two triangles over four corners, as the engine's sprites come) that
// shows a large enough part of its bitmap, whose bitmap has a cover grid with clear cells there,
// is cut into the rectangles of cells that show something, each drawn with the texture
// coordinates the whole quad gives its corners: what is drawn is the same, but the blending of
// a frame's empty middle (a notice's backing, a window frame) is saved. Other triangles pass
// as they are.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/FrameList.h"

namespace platform {

class CoverGrid;

class BatchTrimmer {
public:
    // A quad showing fewer of its bitmap's pixels than this is drawn whole.
    static constexpr double SMALLEST_AREA = 96.0 * 96.0;

    // The batch's geometry with the clear parts of its quads left out; the given geometry
    // itself when nothing is left out. Valid until the next call.
    FrameList::Geometry trim(const FrameList::Geometry& batch, const CoverGrid& cover, int bitmapWidth,
                             int bitmapHeight);

private:
    // The cell rectangles of one quad's part of the bitmap that show something, merged row
    // by row: x0, y0, x1, y1 in cells. False when the quad is drawn whole.
    bool coveredRectangles(const FrameList::Geometry& batch, int first, const CoverGrid& cover, int bitmapWidth,
                           int bitmapHeight);
    void addPiece(const FrameList::Geometry& batch, int first, double a0, double b0, double a1, double b1);

    std::vector<float> xy_, uv_;
    std::vector<std::uint32_t> colors_;
    std::vector<int> indices_;
    std::vector<std::array<int, 4>> rectangles_;
    // The quad's texel rectangle and how its sides run in it, for the pieces.
    double texel0U_ = 0, texel0V_ = 0, texel1U_ = 0, texel1V_ = 0;
    bool turned_ = false;  // the quad's first side runs along v (a frame stored turned)
};

}  // namespace platform
