#include "platform/BlackCover.h"

#include <algorithm>
#include <cmath>

#include "platform/BitmapData.h"
#include "platform/Graphics.h"

namespace platform {

std::optional<BlackCover::Found> BlackCover::find(const FrameList& frame, int frameWidth, int frameHeight) {
    const auto& batches = frame.batches();
    for (std::size_t i = batches.size(); i-- > 1;) {
        const auto alpha = alphaOf(frame, batches[i], frameWidth, frameHeight);
        // An opaque one hides what lies below it, which is not drawn at all; one that cannot be
        // seen is left as it is.
        if (alpha && *alpha > 0 && *alpha < 255) return Found{i, static_cast<std::uint8_t>(255 - *alpha)};
    }
    return std::nullopt;
}

void BlackCover::roundAlpha(FrameList& frame, int frameWidth, int frameHeight) {
    const auto cover = find(frame, frameWidth, frameHeight);
    if (!cover) return;
    const auto& batch = frame.batches()[cover->batch];
    const int alpha = static_cast<int>(frame.geometry(batch).colors[0] >> 24);
    const int rounded = std::clamp((alpha + STEP / 2) / STEP * STEP, 1, 254);
    if (rounded != alpha) frame.setAlpha(cover->batch, static_cast<std::uint8_t>(rounded));
}

std::optional<int> BlackCover::alphaOf(const FrameList& frame, const FrameList::Batch& batch, int frameWidth,
                                       int frameHeight) {
    // One quad of one colour, blended normally, and clipped to no less than the frame.
    const auto& c = batch.clip;
    const bool clipped = c.on && (c.x > 0 || c.y > 0 || c.x + c.width < frameWidth || c.y + c.height < frameHeight);
    if (batch.vertexCount != 4 || batch.indexCount != 6 || batch.blendMode != Graphics::BLEND_NORMAL || clipped ||
        !batch.bitmap || batch.bitmap->disposed())
        return std::nullopt;
    const auto g = frame.geometry(batch);
    if (!FrameList::isQuad(g, 0)) return std::nullopt;
    const auto colour = batch.bitmap->solidColour();
    if (!colour || (*colour & 0xFFFFFFu) != 0) return std::nullopt;
    // The same alpha at each corner: the cover darkens the whole frame alike.
    if (!std::all_of(g.colors.begin(), g.colors.end(), [&](std::uint32_t c) { return c >> 24 == g.colors[0] >> 24; }))
        return std::nullopt;
    // Upright, and over the whole frame: each corner on an edge of a box that holds the frame.
    const auto [x0, x1] = std::minmax({g.xy[0], g.xy[2], g.xy[4], g.xy[6]});
    const auto [y0, y1] = std::minmax({g.xy[1], g.xy[3], g.xy[5], g.xy[7]});
    const double flat = FrameList::FLAT;
    if (x0 > flat || y0 > flat || x1 < frameWidth - flat || y1 < frameHeight - flat) return std::nullopt;
    const auto onEdge = [flat](double at, double low, double high) {
        return std::abs(at - low) <= flat || std::abs(at - high) <= flat;
    };
    for (std::size_t v = 0; v < 4; ++v)
        if (!onEdge(g.xy[2 * v], x0, x1) || !onEdge(g.xy[2 * v + 1], y0, y1)) return std::nullopt;
    const std::uint32_t corner = g.colors[0] >> 24, picture = *colour >> 24;
    return static_cast<int>((corner * picture + 127) / 255);
}

}  // namespace platform
