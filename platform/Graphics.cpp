/*
 * Turns bitmap fills, triangle lists and rectangles into batches of float vertices, and either
 * adds them to the window's frame list or draws them at once. A fill must be begun before anything
 * is drawn and holds until it is ended, replaced or cleared. drawTriangles checks and converts the
 * caller's arrays, drawRect builds its own quads, and both leave their result in the same reused
 * member arrays, which submit then reads. A recorder, when set, gets its own copy of each call
 * first, even of calls that end up drawing nothing.
 */
#include "platform/Graphics.h"

#include <SDL.h>

#include <bit>
#include <cmath>

#include "core/Trace.h"
#include "platform/BitmapData.h"
#include "platform/FrameList.h"
#include "platform/Lib.h"
#include "platform/Video.h"

namespace platform {

namespace {

// A rectangle fill repeats its bitmap at most this many times; more is a mistake of the
// caller, not something to draw for seconds.
constexpr int MAX_TILES = 4096;

// Refuses NaN and infinities as well as large values. The bound also keeps the sums and rounding
// in submit well within an int.
bool drawable(double v) { return std::isfinite(v) && std::fabs(v) < 1e7; }

}  // namespace

void Graphics::record(GraphicsCall&& call) {
    if (recorder_) recorder_(call);
}

void Graphics::clear() {
    if (recorder_) record(GraphicsCall{});
    fill_.reset();
    fillMatrix_.reset();
    drawCalls_ = 0;
    triangles_ = 0;
    // A frame that is not drawn is not cleared either: clearing is a pass over every pixel.
    if (Lib::drawsFrames()) Video::clear();
}

// The matrix is copied, so the caller's may go away after the call. Only drawRect uses it;
// drawTriangles places its texture by the uvs alone.
void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix* matrix, bool repeat, bool smooth) {
    if (recorder_) {
        GraphicsCall c;
        c.kind = GraphicsCall::Kind::BeginBitmapFill;
        c.bitmap = bitmap;
        c.hasMatrix = matrix != nullptr;
        if (matrix) c.matrix = *matrix;
        c.repeat = repeat;
        c.smooth = smooth;
        record(std::move(c));
    }
    // The recorder's copy of the pointer is made above, since this move empties the parameter.
    fill_ = std::move(bitmap);
    // Without this, a fill begun with no matrix would keep the one of the fill before.
    fillMatrix_.reset();
    if (matrix) fillMatrix_ = *matrix;
    fillRepeat_ = repeat;
    fillSmooth_ = smooth;
}

void Graphics::endFill() {
    if (recorder_) {
        GraphicsCall c;
        c.kind = GraphicsCall::Kind::EndFill;
        record(std::move(c));
    }
    fill_.reset();
    fillMatrix_.reset();
}

void Graphics::drawTriangles(std::span<const double> vertices, std::span<const int> indices,
                             std::span<const double> uvs, int culling, std::span<const std::uint32_t> colors,
                             int blendMode, std::span<const double> viewport) {
    if (recorder_) {
        GraphicsCall c;
        c.kind = GraphicsCall::Kind::DrawTriangles;
        c.vertices.assign(vertices.begin(), vertices.end());
        c.indices.assign(indices.begin(), indices.end());
        c.uvs.assign(uvs.begin(), uvs.end());
        c.culling = culling;
        c.colors.assign(colors.begin(), colors.end());
        c.blendMode = blendMode;
        c.viewport.assign(viewport.begin(), viewport.end());
        record(std::move(c));
    }
    // Comes after the recording, so a call made without a fill is still reported.
    if (!fill_ || vertices.empty()) return;
    if (!prepare(vertices, indices, uvs, colors, viewport)) return;
    if (culling != NONE) cull(vertices, indices, culling);
    const std::uint32_t* colorData = colors.empty() ? color_.data() : colors.data();
    // On such machines prepare has put the byte-swapped colours, or white, in color_, so the
    // caller's array must not be used.
    if constexpr (std::endian::native == std::endian::big) colorData = color_.data();
    submit(blendMode, viewport, colorData);
}

// Checks everything before it writes a member, so a refused call leaves the arrays as they were. A
// single unusable coordinate does not refuse the call: it becomes 0.
bool Graphics::prepare(std::span<const double> vertices, std::span<const int> indices, std::span<const double> uvs,
                       std::span<const std::uint32_t> colors, std::span<const double> viewport) {
    const std::size_t n = vertices.size() / 2;
    const char* problem = nullptr;
    if (vertices.size() % 2 != 0) problem = "an odd number of vertex coordinates";
    else if (n > static_cast<std::size_t>(INT32_MAX / 4)) problem = "too many vertices";
    else if (uvs.size() < 2 * n) problem = "fewer uv pairs than vertices";
    else if (!colors.empty() && colors.size() < n) problem = "fewer colours than vertices";
    else if (!viewport.empty() && viewport.size() != 4) problem = "a viewport that is not x, y, width, height";
    else if (indices.empty() ? n % 3 != 0 : indices.size() % 3 != 0) problem = "an incomplete triangle";
    else if (indices.size() > static_cast<std::size_t>(INT32_MAX)) problem = "too many indices";
    if (!problem) {
        for (int i : indices) {
            // The sign is tested before the cast, which would turn a negative index into a huge
            // one. cull reads the vertices through these indices without checking them again.
            if (i < 0 || static_cast<std::size_t>(i) >= n) {
                problem = "an index past the vertices";
                break;
            }
        }
    }
    if (problem) {
        CORE_TRACE(std::string("drawTriangles refused: ") + problem);
        return false;
    }
    vertexCount_ = static_cast<int>(n);
    xy_.resize(2 * n);
    uv_.resize(2 * n);
    for (std::size_t i = 0; i < 2 * n; ++i) {
        xy_[i] = drawable(vertices[i]) ? static_cast<float>(vertices[i]) : 0.0f;
        uv_[i] = std::isfinite(uvs[i]) ? static_cast<float>(uvs[i]) : 0.0f;
    }
    if (colors.empty()) {
        color_.assign(n, 0xFFFFFFFFu);
    } else if constexpr (std::endian::native == std::endian::big) {
        // SDL reads each colour as the bytes red, green, blue, alpha.
        color_.resize(n);
        for (std::size_t i = 0; i < n; ++i) color_[i] = __builtin_bswap32(colors[i]);
    }
    // Points into the caller's array without copying it, so it holds only until the drawing call
    // returns.
    indexData_ = indices.empty() ? nullptr : indices.data();
    indexCount_ = static_cast<int>(indices.size());
    return true;
}

// The corners (0,0), (10,0), (0,10) give 10 * 10 - 0 * 0 = 100, so POSITIVE drops them; in the
// order (0,0), (0,10), (10,0) they give -100 and NEGATIVE does. A triangle of area 0 is kept by
// both. The area is twice the true one, but only its sign matters.
void Graphics::cull(std::span<const double> vertices, std::span<const int> indices, int culling) {
    // Signed area in frame coordinates (y down): POSITIVE drops triangles with a positive
    // area, NEGATIVE those with a negative one.
    index_.clear();
    const std::size_t count = indices.empty() ? static_cast<std::size_t>(vertexCount_) : indices.size();
    for (std::size_t t = 0; t + 2 < count; t += 3) {
        int k[3];
        for (int j = 0; j < 3; ++j) k[j] = indices.empty() ? static_cast<int>(t) + j : indices[t + j];
        const double ax = vertices[2 * k[0]], ay = vertices[2 * k[0] + 1];
        const double area = (vertices[2 * k[1]] - ax) * (vertices[2 * k[2] + 1] - ay) -
                            (vertices[2 * k[2]] - ax) * (vertices[2 * k[1] + 1] - ay);
        if ((culling == POSITIVE && area > 0) || (culling == NEGATIVE && area < 0)) continue;
        index_.insert(index_.end(), k, k + 3);
    }
    indexData_ = index_.data();
    indexCount_ = static_cast<int>(index_.size());
}

// The common end of drawTriangles and drawRect. The counters at its end go up only for batches
// that were added to the frame or drawn, not for those given up on the way.
void Graphics::submit(int blendMode, std::span<const double> viewport, const std::uint32_t* colors) {
    if (!fill_ || fill_->disposed() || !Video::renderer() || !Lib::drawsFrames()) return;
    if (indexData_ && indexCount_ == 0) return;
    FrameList::Clip clip;
    if (!viewport.empty()) {
        if (!drawable(viewport[0]) || !drawable(viewport[1]) || !drawable(viewport[2]) || !drawable(viewport[3]))
            return;
        // Both edges are rounded, not the width, so neighbouring viewports meet without a gap or
        // overlap: x 10.4 with width 10.4 covers 10 to 21, and the next one, starting at 20.8,
        // begins at 21.
        const long x0 = std::lround(viewport[0]), y0 = std::lround(viewport[1]);
        const long x1 = std::lround(viewport[0] + viewport[2]), y1 = std::lround(viewport[1] + viewport[3]);
        if (x1 <= x0 || y1 <= y0) return;  // nothing of the frame is inside
        clip = FrameList::Clip{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                               static_cast<int>(y1 - y0), true};
    }
    const auto n = static_cast<std::size_t>(vertexCount_);
    FrameList::Geometry geometry;
    geometry.xy = std::span<const float>(xy_.data(), 2 * n);
    geometry.uv = std::span<const float>(uv_.data(), 2 * n);
    geometry.colors = std::span<const std::uint32_t>(colors, n);
    geometry.indices = std::span<const int>(indexData_, indexData_ ? static_cast<std::size_t>(indexCount_) : 0);
    // A window's frame is drawn once it is complete, and only when it shows something new;
    // the off-screen frame of a headless run is drawn as the calls come.
    if (Video::recordsFrames()) {
        Video::frame().add(fill_, blendMode, fillSmooth_, clip, geometry);
    } else if (!fill_->texture()) {
        return;
    } else if (!FrameList::draw(Video::renderer(), *fill_, blendMode, fillSmooth_, clip, geometry)) {
        CORE_TRACE(std::string("drawing failed: ") + SDL_GetError());
        return;
    }
    ++drawCalls_;
    triangles_ += (indexData_ ? indexCount_ : vertexCount_) / 3;
}

// Takes the rectangle back through the fill's matrix into bitmap pixels, where it is cut at the
// repeats, and lets addRepeats bring each piece forward again. With a scale of 2 and tx 10, x 10
// and width 64 become the bitmap pixels 0 to 32.
void Graphics::drawRect(double x, double y, double width, double height) {
    if (recorder_) {
        GraphicsCall c;
        c.kind = GraphicsCall::Kind::DrawRect;
        c.x = x, c.y = y, c.width = width, c.height = height;
        record(std::move(c));
    }
    // Written as !(width > 0) so that NaN is turned away too.
    if (!fill_ || fill_->disposed() || !(width > 0) || !(height > 0)) return;
    if (!drawable(x) || !drawable(y) || !drawable(width) || !drawable(height)) return;
    const Matrix m = fillMatrix_.value_or(Matrix{});
    if (m.b != 0 || m.c != 0) CORE_TRACE("drawRect: a turned or sheared fill is drawn without its turn");
    // The steps below divide by both scales.
    if (m.a == 0 || m.d == 0) return;
    // The rectangle in bitmap pixels.
    double u0 = (x - m.tx) / m.a, u1 = (x + width - m.tx) / m.a;
    double v0 = (y - m.ty) / m.d, v1 = (y + height - m.ty) / m.d;
    // A negative scale mirrors the range: a = -1 and tx = 100 turn x 0 to 100 into 100 to 0.
    // addRepeats needs the lower end first.
    if (u0 > u1) std::swap(u0, u1);
    if (v0 > v1) std::swap(v0, v1);
    if (!addRepeats(u0, u1, v0, v1, m)) return;
    vertexCount_ = static_cast<int>(xy_.size() / 2);
    // A fill that does not repeat leaves no quads when the rectangle misses the bitmap.
    if (vertexCount_ == 0) return;
    color_.assign(static_cast<std::size_t>(vertexCount_), 0xFFFFFFFFu);
    indexData_ = index_.data();
    indexCount_ = static_cast<int>(index_.size());
    submit(BLEND_NORMAL, {}, color_.data());
}

// Writes one quad for each repeat the rectangle touches. For a bitmap 32 wide and a range of -10
// to 70, firstU is -1 and lastU is 3, so four columns are made, the outer two cut to the range.
bool Graphics::addRepeats(double u0, double u1, double v0, double v1, const Matrix& m) {
    // Cut into whole repeats of the bitmap; without repeat, only the bitmap itself.
    const double bw = fill_->width(), bh = fill_->height();
    double firstU = std::floor(u0 / bw), lastU = std::ceil(u1 / bw);
    double firstV = std::floor(v0 / bh), lastV = std::ceil(v1 / bh);
    if (!fillRepeat_) firstU = firstV = 0, lastU = lastV = 1;
    // Counted in doubles, so a huge number of repeats cannot overflow before it is refused.
    if ((lastU - firstU) * (lastV - firstV) > MAX_TILES) {
        CORE_TRACE("drawRect: too many repeats of the fill");
        return false;
    }
    xy_.clear();
    uv_.clear();
    index_.clear();
    for (double tv = firstV; tv < lastV; ++tv) {
        for (double tu = firstU; tu < lastU; ++tu) {
            const double a0 = std::max(u0, tu * bw), a1 = std::min(u1, (tu + 1) * bw);
            const double b0 = std::max(v0, tv * bh), b1 = std::min(v1, (tv + 1) * bh);
            if (a1 <= a0 || b1 <= b0) continue;
            const int base = static_cast<int>(xy_.size() / 2);
            // Bit 0 of the corner picks the right edge and bit 1 the bottom one, in bitmap pixels:
            // 0 and 1 are the upper corners, 2 and 3 the lower.
            for (int corner = 0; corner < 4; ++corner) {
                const double pu = corner & 1 ? a1 : a0, pv = corner & 2 ? b1 : b0;
                xy_.push_back(static_cast<float>(pu * m.a + m.tx));
                xy_.push_back(static_cast<float>(pv * m.d + m.ty));
                // Taking off the repeat's number keeps u within 0 to 1: pixel -10 in repeat -1 of
                // a bitmap 32 wide gives -0.3125 + 1 = 0.6875.
                uv_.push_back(static_cast<float>(pu / bw - tu));
                uv_.push_back(static_cast<float>(pv / bh - tv));
            }
            // Two triangles sharing the diagonal from corner 0 to 3, in the order
            // FrameList::isQuad describes. The second quad has base 4 and gets 4, 5, 7, 4, 7, 6.
            for (int k : {0, 1, 3, 0, 3, 2}) index_.push_back(base + k);
        }
    }
    return true;
}

}  // namespace platform
