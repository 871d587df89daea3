/*
 * Goes through a frame's batches from the last drawn to the first, asking of each whether the
 * cells it touches are covered already and, if not, letting its quads cover more. allCovered() and
 * coverByQuad() share the frame size and the cell grid that find() sets up anew, so they have
 * meaning only within a call of it. They round in opposite directions: a cell is covered only when
 * a quad reaches over all of it, but is needed as soon as a triangle's bounding box touches it.
 * Where there is doubt, the batch is therefore drawn.
 */
#include "platform/HiddenBatches.h"

#include <algorithm>
#include <cmath>

#include "platform/BitmapData.h"
#include "platform/CoverGrid.h"
#include "platform/Graphics.h"

namespace platform {

namespace {

using Corner = FrameList::Corner;

// The alpha is the top byte: 0xFF102030 passes and 0xFE102030 does not, as it would let a little
// of what lies below show through.
bool opaqueColour(std::uint32_t rgba) { return (rgba >> 24) == 0xFF; }

}  // namespace

const std::vector<std::uint8_t>& HiddenBatches::find(const FrameList& frame, int frameWidth, int frameHeight) {
    frameWidth_ = frameWidth, frameHeight_ = frameHeight;
    cover_.reset(frameWidth, frameHeight, CELL);
    const auto& batches = frame.batches();
    hidden_.assign(batches.size(), 0);
    // The index is unsigned, so it is compared before it is lowered: the loop ends after batch 0
    // and does not run for an empty frame.
    for (std::size_t i = batches.size(); i-- > 0;) {
        const auto& batch = batches[i];
        const FrameList::Geometry g = frame.geometry(batch);
        // Asked before the batch marks any cells, or its own quads could hide it. A hidden batch
        // is then passed over, as the cells it could mark are covered already.
        if (allCovered(g, batch.clip)) {
            hidden_[i] = 1;
            continue;
        }
        const CoverGrid* cover = batch.bitmap ? batch.bitmap->cover() : nullptr;
        if (!cover || batch.blendMode != Graphics::BLEND_NORMAL || !batch.bitmap->usable()) continue;
        // Six indices make a quad of two triangles. A shorter tail, or a batch without indices,
        // covers nothing but can still be hidden.
        for (std::size_t k = 0; k + 6 <= g.indices.size(); k += 6)
            if (FrameList::isQuad(g, k))
                coverByQuad(i, g, g.indices[k], batch.clip, *cover, batch.bitmap->width(), batch.bitmap->height());
    }
    return hidden_;
}

void HiddenBatches::coverByQuad(std::size_t batch, const FrameList::Geometry& g, int first, const FrameList::Clip& clip,
                                const CoverGrid& cover, int bitmapWidth, int bitmapHeight) {
    Corner c[4];
    for (int k = 0; k < 4; ++k) c[k] = FrameList::corner(g, first + k);
    for (int k = 0; k < 4; ++k)
        if (!opaqueColour(g.colors[static_cast<std::size_t>(first + k)])) return;
    // An upright rectangle in the frame showing an upright or turned rectangle of the bitmap.
    const bool alongX = std::abs(c[1].y - c[0].y) <= FrameList::FLAT && std::abs(c[2].x - c[0].x) <= FrameList::FLAT;
    const bool alongY = std::abs(c[1].x - c[0].x) <= FrameList::FLAT && std::abs(c[2].y - c[0].y) <= FrameList::FLAT;
    // Corners 0 and 3 lie opposite each other, so in a rectangle their sum equals that of corners
    // 1 and 2: for (0,0), (100,0), (0,80), (100,80) both differences are 0. Equal flags mean a
    // slanted quad (neither holds) or one shrunk to a point (both hold).
    if (alongX == alongY || std::abs(c[0].x + c[3].x - c[1].x - c[2].x) > FrameList::FLAT ||
        std::abs(c[0].y + c[3].y - c[1].y - c[2].y) > FrameList::FLAT)
        return;
    const bool upright = std::abs(c[1].v - c[0].v) <= FrameList::FLAT_UV && std::abs(c[2].u - c[0].u) <= FrameList::FLAT_UV;
    const bool turned = std::abs(c[1].u - c[0].u) <= FrameList::FLAT_UV && std::abs(c[2].v - c[0].v) <= FrameList::FLAT_UV;
    if (upright == turned) return;
    double x0 = std::min(c[0].x, c[3].x), x1 = std::max(c[0].x, c[3].x);
    double y0 = std::min(c[0].y, c[3].y), y1 = std::max(c[0].y, c[3].y);
    // Measured before the clip cuts the quad: 64 by 64 passes, 63 by 64 does not.
    if ((x1 - x0) * (y1 - y0) < SMALLEST_AREA) return;
    if (clip.on) {
        x0 = std::max(x0, static_cast<double>(clip.x)), y0 = std::max(y0, static_cast<double>(clip.y));
        x1 = std::min(x1, static_cast<double>(clip.x + clip.width));
        y1 = std::min(y1, static_cast<double>(clip.y + clip.height));
    }
    // The point of the bitmap, in texels, that a point of the frame shows.
    const double sideA = alongX ? c[1].x - c[0].x : c[1].y - c[0].y;
    const double sideB = alongX ? c[2].y - c[0].y : c[2].x - c[0].x;
    if (sideA == 0 || sideB == 0) return;
    // a and b are the shares of the way from corner 0 to corners 1 and 2; the sides keep their
    // sign, so mirrored quads work too. With corner 0 at x 100 and u 0, corner 1 at x 300 and u
    // 0.5, and a bitmap 256 wide, x 200 gives a = 0.5 and texel 64.
    const auto texel = [&](double x, double y, double& u, double& v) {
        const double a = (alongX ? x - c[0].x : y - c[0].y) / sideA;
        const double b = (alongX ? y - c[0].y : x - c[0].x) / sideB;
        u = (c[0].u + a * (c[1].u - c[0].u) + b * (c[2].u - c[0].u)) * bitmapWidth;
        v = (c[0].v + a * (c[1].v - c[0].v) + b * (c[2].v - c[0].v)) * bitmapHeight;
    };
    // The cells wholly within the quad (one at the frame's right or bottom edge cut short by it).
    const int column0 = std::max(static_cast<int>(std::ceil(x0 / CELL)), 0);
    // Rounded up, as a cell begun above the quad is not wholly inside it: y0 = 20 gives row 2,
    // which starts at 32.
    const int row0 = std::max(static_cast<int>(std::ceil(y0 / CELL)), 0);
    for (int row = row0; row < cover_.rows(); ++row) {
        // In a frame 600 high, the row begun at 592 ends at 600, not 608, so a picture that stops
        // with the frame still covers it.
        const double cy1 = std::min((row + 1) * CELL, frameHeight_);
        if (cy1 > y1) break;
        for (int column = column0; column < cover_.columns(); ++column) {
            const double cx1 = std::min((column + 1) * CELL, frameWidth_);
            if (cx1 > x1) break;
            // The cell keeps the first batch that covered it, which is the topmost, since batches
            // come from the top down.
            if (cover_.covered(column, row)) continue;
            double u0, v0, u1, v1;
            texel(column * CELL, row * CELL, u0, v0);
            texel(cx1, cy1, u1, v1);
            // The texels the cell reads, one more around for a smoothed read; all within the
            // bitmap (a quad reaching past it repeats it) and all opaque.
            const double tu0 = std::min(u0, u1) - 1, tu1 = std::max(u0, u1) + 1;
            const double tv0 = std::min(v0, v1) - 1, tv1 = std::max(v0, v1) + 1;
            // The bounds allow for the added texel: in a bitmap 256 wide, a cell showing 240 to
            // 256 gives 239 to 257 and passes, while one ending at 257 gives 258 and is left
            // uncovered.
            if (tu0 < -1 || tv0 < -1 || tu1 > bitmapWidth + 1 || tv1 > bitmapHeight + 1) continue;
            const int gc0 = std::max(static_cast<int>(std::floor(tu0)), 0) / CoverGrid::FINE;
            const int gc1 = std::min(static_cast<int>(std::ceil(tu1)), bitmapWidth - 1) / CoverGrid::FINE;
            const int gr0 = std::max(static_cast<int>(std::floor(tv0)), 0) / CoverGrid::FINE;
            const int gr1 = std::min(static_cast<int>(std::ceil(tv1)), bitmapHeight - 1) / CoverGrid::FINE;
            bool opaque = true;
            for (int r = gr0; r <= gr1 && opaque; ++r)
                for (int q = gc0; q <= gc1 && opaque; ++q) opaque = cover.opaqueAt(q, r);
            if (opaque) cover_.cover(column, row, batch);
        }
    }
}

// Uses each triangle's bounding box, which may take in cells the triangle misses; that can only
// keep a batch drawn, not hide it wrongly. A batch with no triangle in view counts as covered.
bool HiddenBatches::allCovered(const FrameList::Geometry& g, const FrameList::Clip& clip) const {
    const std::size_t count = g.indices.empty() ? g.xy.size() / 2 : g.indices.size();
    for (std::size_t t = 0; t + 2 < count; t += 3) {
        double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
        for (std::size_t k = 0; k < 3; ++k) {
            const auto v = g.indices.empty() ? t + k : static_cast<std::size_t>(g.indices[t + k]);
            x0 = std::min(x0, static_cast<double>(g.xy[2 * v])), x1 = std::max(x1, static_cast<double>(g.xy[2 * v]));
            y0 = std::min(y0, static_cast<double>(g.xy[2 * v + 1])), y1 = std::max(y1, static_cast<double>(g.xy[2 * v + 1]));
        }
        if (clip.on) {
            x0 = std::max(x0, static_cast<double>(clip.x)), y0 = std::max(y0, static_cast<double>(clip.y));
            x1 = std::min(x1, static_cast<double>(clip.x + clip.width));
            y1 = std::min(y1, static_cast<double>(clip.y + clip.height));
        }
        // Only what lies within the frame is seen.
        x0 = std::max(x0, 0.0), y0 = std::max(y0, 0.0);
        x1 = std::min(x1, static_cast<double>(frameWidth_)), y1 = std::min(y1, static_cast<double>(frameHeight_));
        if (x1 <= x0 || y1 <= y0) continue;
        // Rounded outwards to every cell touched: x from 20 to 33 gives columns 1 and 2, column1
        // being 3 and not included.
        const int column0 = static_cast<int>(x0) / CELL, row0 = static_cast<int>(y0) / CELL;
        const int column1 = std::min(static_cast<int>(std::ceil(x1 / CELL)), cover_.columns());
        const int row1 = std::min(static_cast<int>(std::ceil(y1 / CELL)), cover_.rows());
        for (int row = row0; row < row1; ++row)
            for (int column = column0; column < column1; ++column)
                if (!cover_.covered(column, row)) return false;
    }
    return true;
}

}  // namespace platform
