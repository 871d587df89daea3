#pragma once
// Finds the batches of a window's frame that opaque pictures drawn after them hide entirely:
// the port's backdrop and its moving figures under the market's or the bar's panel, the map
// under a full-window screen. Leaving them out saves their blending, and a frame whose only
// changes are hidden shows nothing new, so it is not drawn at all.
//
// The frame is marked in cells of CELL pixels square, from its top batch down: a cell is
// covered once an upright quad above reaches over all of it with a fully opaque part of its
// picture (its bitmap's cover grid says so, its vertex colours are opaque and it blends
// normally). A batch whose triangles reach covered cells only is hidden; the cells covered
// are kept, each with the batch that covered it (OpaqueCover).

#include <cstdint>
#include <vector>

#include "platform/FrameList.h"
#include "platform/OpaqueCover.h"

namespace platform {

class CoverGrid;

class HiddenBatches {
public:
    static constexpr int CELL = 16;
    // Smaller quads cover too little to be worth the look.
    static constexpr double SMALLEST_AREA = 64.0 * 64.0;

    // One flag a batch of the frame, set for those hidden; valid until the next call.
    const std::vector<std::uint8_t>& find(const FrameList& frame, int frameWidth, int frameHeight);
    // The cells the last frame's opaque pictures cover, numbered as that frame's batches.
    OpaqueCover& cover() { return cover_; }

private:
    // Marks the cells a quad covers with its opaque texels; the quad's first vertex given.
    void coverByQuad(std::size_t batch, const FrameList::Geometry& g, int first, const FrameList::Clip& clip,
                     const CoverGrid& cover, int bitmapWidth, int bitmapHeight);
    bool allCovered(const FrameList::Geometry& g, const FrameList::Clip& clip) const;

    int frameWidth_ = 0, frameHeight_ = 0;
    OpaqueCover cover_;
    std::vector<std::uint8_t> hidden_;
};

}  // namespace platform
