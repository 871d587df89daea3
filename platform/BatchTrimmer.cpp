/*
 * Cuts the large quads of a batch into pieces so that the clear cells of their bitmap are not
 * drawn. trim walks the index list and asks coveredRectangles about each quad; that call leaves
 * the cell rectangles, the quad's texel bounds and its direction in members, which trim turns into
 * shares of the quad's two sides for addPiece. Those members describe the quad examined last, so
 * its pieces have to be added before the next quad is looked at. Pieces go behind a full copy of
 * the batch's corners, so triangles that pass uncut keep their indices.
 */
#include "platform/BatchTrimmer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/CoverGrid.h"

namespace platform {

namespace {

using Corner = FrameList::Corner;
// How far the sums of opposite corners may differ, in frame position and below in texture
// coordinates, for a quad still to count as a parallelogram.
constexpr double FLAT = FrameList::FLAT;
constexpr double FLAT_UV = FrameList::FLAT_UV;

// The point (a, b) of the quad, a along its first side (corner 0 to 1), b along its second
// (0 to 2): exactly the corners at 0 and 1, and the same for every piece that shares it.
Corner at(const Corner c[4], double a, double b) {
    // Weighting both ends gives exactly p1 at a = 1, where p0 + a * (p1 - p0) could miss it by a
    // rounding error and open a seam.
    const auto mix = [a, b](double p0, double p1, double p2, double p3) {
        return (1 - b) * ((1 - a) * p0 + a * p1) + b * ((1 - a) * p2 + a * p3);
    };
    return {mix(c[0].x, c[1].x, c[2].x, c[3].x), mix(c[0].y, c[1].y, c[2].y, c[3].y),
            mix(c[0].u, c[1].u, c[2].u, c[3].u), mix(c[0].v, c[1].v, c[2].v, c[3].v)};
}

}  // namespace

FrameList::Geometry BatchTrimmer::trim(const FrameList::Geometry& batch, const CoverGrid& cover, int bitmapWidth,
                                       int bitmapHeight) {
    if (batch.indices.empty() || !cover.anyClear()) return batch;
    bool trimmed = false;
    indices_.clear();
    // The four corners of a quad that is cut stay in the copy unused; taking them out would shift
    // the indices of all later triangles.
    xy_.assign(batch.xy.begin(), batch.xy.end());
    uv_.assign(batch.uv.begin(), batch.uv.end());
    colors_.assign(batch.colors.begin(), batch.colors.end());
    for (std::size_t i = 0; i < batch.indices.size();) {
        // isQuad has to come first, because coveredRectangles reads four consecutive corners from
        // the index it is given.
        if (FrameList::isQuad(batch, i) && coveredRectangles(batch, batch.indices[i], cover, bitmapWidth, bitmapHeight)) {
            // Set even when no rectangle follows: a quad over clear cells alone adds no indices
            // and so vanishes whole.
            trimmed = true;
            for (const auto& [x0, y0, x1, y1] : rectangles_) {
                // The cells' rectangle within the quad's texels, as shares of its two sides.
                const double u0 = std::max(x0 * static_cast<double>(CoverGrid::CELL), texel0U_);
                // Cells at the quad's edge may reach past it. If cells were 16 texels wide and the
                // quad showed texels 40 to 200, columns 2 to 5 would give 40 to 80, not 32 to 80.
                const double u1 = std::min(x1 * static_cast<double>(CoverGrid::CELL), texel1U_);
                const double v0 = std::max(y0 * static_cast<double>(CoverGrid::CELL), texel0V_);
                const double v1 = std::min(y1 * static_cast<double>(CoverGrid::CELL), texel1V_);
                if (u1 <= u0 || v1 <= v0) continue;
                const Corner c0 = FrameList::corner(batch, batch.indices[i]);
                const Corner c1 = FrameList::corner(batch, batch.indices[i] + 1);
                const Corner c2 = FrameList::corner(batch, batch.indices[i] + 2);
                // Where along each side the texels lie (a side may run backwards in the bitmap).
                const auto share = [](double texel, double from, double to) { return (texel - from) / (to - from); };
                // The texel positions of the first side's two ends (s) and of the second side's
                // (t); in a turned quad the first side runs along v, so the axes change places.
                const double s0 = turned_ ? c0.v * bitmapHeight : c0.u * bitmapWidth;
                const double s1 = turned_ ? c1.v * bitmapHeight : c1.u * bitmapWidth;
                const double t0 = turned_ ? c0.u * bitmapWidth : c0.v * bitmapHeight;
                const double t2 = turned_ ? c2.u * bitmapWidth : c2.v * bitmapHeight;
                // For a mirrored side from texel 200 to 0, the texels 50 to 100 give the shares
                // 0.75 and 0.5, so the smaller and larger are sorted out below; the clamp takes
                // off what rounding adds.
                const double alongA0 = share(turned_ ? v0 : u0, s0, s1), alongA1 = share(turned_ ? v1 : u1, s0, s1);
                const double alongB0 = share(turned_ ? u0 : v0, t0, t2), alongB1 = share(turned_ ? u1 : v1, t0, t2);
                addPiece(batch, batch.indices[i], std::clamp(std::min(alongA0, alongA1), 0.0, 1.0),
                         std::clamp(std::min(alongB0, alongB1), 0.0, 1.0),
                         std::clamp(std::max(alongA0, alongA1), 0.0, 1.0),
                         std::clamp(std::max(alongB0, alongB1), 0.0, 1.0));
            }
            i += 6;
            continue;
        }
        // A quad left whole passes both its triangles at once, so that the walk does not go on
        // from its second one.
        const std::size_t count = FrameList::isQuad(batch, i) ? 6 : 3;
        for (std::size_t k = 0; k < count && i + k < batch.indices.size(); ++k) indices_.push_back(batch.indices[i + k]);
        i += count;
    }
    if (!trimmed) return batch;
    FrameList::Geometry out;
    out.xy = xy_;
    out.uv = uv_;
    out.colors = colors_;
    out.indices = indices_;
    return out;
}

// Sets the texel bounds, turned_ and rectangles_ on the way, so these may be used only after it
// returned true.
bool BatchTrimmer::coveredRectangles(const FrameList::Geometry& g, int first, const CoverGrid& cover, int bitmapWidth,
                                     int bitmapHeight) {
    Corner c[4];
    for (int k = 0; k < 4; ++k) c[k] = FrameList::corner(g, first + k);
    const auto i = static_cast<std::size_t>(first);
    // A piece gets one colour for its four corners, so a quad with a colour gradient cannot be
    // cut.
    if (g.colors[i] != g.colors[i + 1] || g.colors[i] != g.colors[i + 2] || g.colors[i] != g.colors[i + 3]) return false;
    // A parallelogram in the frame and in the bitmap, its sides along the bitmap's axes.
    if (std::abs(c[0].x + c[3].x - c[1].x - c[2].x) > FLAT || std::abs(c[0].y + c[3].y - c[1].y - c[2].y) > FLAT ||
        std::abs(c[0].u + c[3].u - c[1].u - c[2].u) > FLAT_UV || std::abs(c[0].v + c[3].v - c[1].v - c[2].v) > FLAT_UV)
        return false;
    const bool upright = c[1].v == c[0].v && c[2].u == c[0].u;
    const bool turned = c[1].u == c[0].u && c[2].v == c[0].v;
    // Both are false for a side slanted in the bitmap, and both true when corners 0, 1 and 2 show
    // the same texel; neither can be cut along cells.
    if (upright == turned) return false;
    turned_ = turned;
    // Corners 0 and 3 lie opposite each other, so they bound the texels whichever way the sides
    // run.
    texel0U_ = std::min(c[0].u, c[3].u) * bitmapWidth;
    texel1U_ = std::max(c[0].u, c[3].u) * bitmapWidth;
    texel0V_ = std::min(c[0].v, c[3].v) * bitmapHeight;
    texel1V_ = std::max(c[0].v, c[3].v) * bitmapHeight;
    if ((texel1U_ - texel0U_) * (texel1V_ - texel0V_) < SMALLEST_AREA) return false;
    // A quad reaching past its bitmap repeats it: drawn whole.
    constexpr double ROUNDING = 0.01;
    if (texel0U_ < -ROUNDING || texel0V_ < -ROUNDING || texel1U_ > bitmapWidth + ROUNDING ||
        texel1V_ > bitmapHeight + ROUNDING)
        return false;
    // The first cell is rounded down and the end rounded up, so cells shown in part count too. The
    // limits keep the tolerance above from reaching outside the grid.
    const int column0 = std::max(static_cast<int>(texel0U_), 0) / CoverGrid::CELL;
    const int column1 = std::min(static_cast<int>(std::ceil(texel1U_ / CoverGrid::CELL)), cover.columns());
    const int row0 = std::max(static_cast<int>(texel0V_), 0) / CoverGrid::CELL;
    const int row1 = std::min(static_cast<int>(std::ceil(texel1V_ / CoverGrid::CELL)), cover.rows());
    // Runs of cells that show something, row by row; a run the row above had too grows down.
    rectangles_.clear();
    // Runs that reach down to the row above, and those that reach the current row.
    std::vector<std::array<int, 4>> open, next;
    bool anyClear = false;
    // If columns 1 to 4 show something in rows 0 and 1 but 1 to 3 in row 2, the first run is kept
    // through row 1 and closed as 1, 0, 4, 2; row 2 then opens 1, 2, 3.
    for (int row = row0; row < row1; ++row) {
        next.clear();
        for (int column = column0; column < column1;) {
            // Any other value than CLEAR keeps the cell drawn.
            if (cover.at(column, row) == CoverGrid::CLEAR) {
                anyClear = true;
                ++column;
                continue;
            }
            const int start = column;
            while (column < column1 && cover.at(column, row) != CoverGrid::CLEAR) ++column;
            const auto same = std::find_if(open.begin(), open.end(),
                                           [&](const auto& r) { return r[0] == start && r[2] == column; });
            if (same != open.end()) {
                next.push_back(*same);
                // What is left in open after the row is then just the runs that did not go on.
                open.erase(same);
            } else {
                // The last number only fills the place; the real bottom row is put in when the run
                // is closed.
                next.push_back({start, row, column, row});
            }
        }
        for (const auto& r : open) rectangles_.push_back({r[0], r[1], r[2], row});
        open.swap(next);
    }
    for (const auto& r : open) rectangles_.push_back({r[0], r[1], r[2], row1});
    // Without a clear cell the cut would add corners and save nothing.
    return anyClear;
}

void BatchTrimmer::addPiece(const FrameList::Geometry& g, int first, double a0, double b0, double a1, double b1) {
    Corner c[4];
    for (int k = 0; k < 4; ++k) c[k] = FrameList::corner(g, first + k);
    // The number of corners so far, two floats each: the index of this piece's first corner.
    const int base = static_cast<int>(xy_.size() / 2);
    const std::uint32_t colour = g.colors[static_cast<std::size_t>(first)];
    for (const auto& [a, b] : {std::pair{a0, b0}, std::pair{a1, b0}, std::pair{a0, b1}, std::pair{a1, b1}}) {
        const Corner p = at(c, a, b);
        xy_.push_back(static_cast<float>(p.x));
        xy_.push_back(static_cast<float>(p.y));
        uv_.push_back(static_cast<float>(p.u));
        uv_.push_back(static_cast<float>(p.v));
        colors_.push_back(colour);
    }
    // Two triangles that share the diagonal from corner 0 to corner 3.
    for (int k : {0, 1, 3, 0, 3, 2}) indices_.push_back(base + k);
}

}  // namespace platform
