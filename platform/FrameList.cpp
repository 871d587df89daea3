/*
 * Keeps a frame's triangle batches and hands geometry to SDL. add() appends a batch's corners to
 * arrays the whole frame shares, and the batch notes where its part starts and how long it is;
 * geometry() turns that back into spans. The frame's digest is built from the batches' own digests
 * in drawing order, so setAlpha() and drop() can build it again without hashing untouched
 * triangles. draw() reads none of these arrays: it is given a geometry and a bitmap and picks flat
 * colour or texture.
 */
#include "platform/FrameList.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/Graphics.h"
#include "platform/Video.h"

namespace platform {

void FrameList::restart(std::uint32_t background) {
    background_ = background;
    digest_.restart(background);
    batches_.clear();
    xy_.clear();
    uv_.clear();
    colors_.clear();
    indices_.clear();
}

// The bitmap must not be null, as digestOf() is given what it points to, and g must not view this
// list's own arrays, which the inserts may move.
void FrameList::add(const std::shared_ptr<BitmapData>& bitmap, int blendMode, bool smooth, const Clip& clip,
                    const Geometry& g) {
    Batch b;
    b.bitmap = bitmap;
    b.blendMode = blendMode;
    b.smooth = smooth;
    b.clip = clip;
    // Taken before the inserts below. Two floats make a corner, so after a first batch of 4
    // corners xy_ holds 8 floats and the next batch starts at 4.
    b.firstVertex = xy_.size() / 2;
    b.vertexCount = g.xy.size() / 2;
    b.firstIndex = indices_.size();
    b.indexCount = g.indices.size();
    b.indexed = !g.indices.empty();
    xy_.insert(xy_.end(), g.xy.begin(), g.xy.end());
    uv_.insert(uv_.end(), g.uv.begin(), g.uv.end());
    colors_.insert(colors_.end(), g.colors.begin(), g.colors.end());
    // The indices are copied as they are and go on counting from the batch's own first corner, not
    // the frame's.
    indices_.insert(indices_.end(), g.indices.begin(), g.indices.end());
    b.digest = digestOf(*bitmap, blendMode, smooth, clip, g);
    digest_.add(b.digest);
    batches_.push_back(std::move(b));
}

std::uint64_t FrameList::digestOf(const BitmapData& bitmap, int blendMode, bool smooth, const Clip& clip,
                                  const Geometry& g) {
    // The texture by the bitmap it shows and how far its pixels have changed: a bitmap drawn
    // on since the last frame makes a new picture though the triangles stay put.
    FrameDigest d;
    d.restart(0);
    d.add(bitmap.serial());
    d.add(bitmap.changeCount());
    d.add(static_cast<std::uint64_t>(blendMode) << 1 | (smooth ? 1u : 0u));
    d.add(static_cast<std::uint64_t>(clip.on) << 63 | static_cast<std::uint64_t>(static_cast<std::uint32_t>(clip.x)) << 32 |
          static_cast<std::uint32_t>(clip.y));
    d.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(clip.width)) << 32 |
          static_cast<std::uint32_t>(clip.height));
    // Each span adds its length too, so moving a value from the end of one array to the start of
    // the next changes the digest's input.
    d.add(g.xy);
    d.add(g.uv);
    d.add(g.colors);
    d.add(g.indices);
    return d.value();
}

// Replaces the corners' alpha rather than scaling it: 0xFF336699 with 128 becomes 0x80336699. A
// batch number out of range throws.
void FrameList::setAlpha(std::size_t batch, std::uint8_t alpha) {
    Batch& b = batches_.at(batch);
    const auto first = colors_.begin() + static_cast<std::ptrdiff_t>(b.firstVertex);
    for (auto c = first; c != first + static_cast<std::ptrdiff_t>(b.vertexCount); ++c)
        *c = (*c & 0xFFFFFFu) | static_cast<std::uint32_t>(alpha) << 24;
    // Comes after the new colours, which it reads through geometry(). The frame's digest is then
    // summed afresh, since one batch's value cannot be taken out of it.
    b.digest = digestOf(*b.bitmap, b.blendMode, b.smooth, b.clip, geometry(b));
    digest_.restart(background_);
    for (const auto& kept : batches_) digest_.add(kept.digest);
}

// The spans look into the list's arrays, so they must not be used after a later add() or
// restart().
FrameList::Geometry FrameList::geometry(const Batch& b) const {
    Geometry g;
    g.xy = std::span<const float>(xy_.data() + 2 * b.firstVertex, 2 * b.vertexCount);
    g.uv = std::span<const float>(uv_.data() + 2 * b.firstVertex, 2 * b.vertexCount);
    g.colors = std::span<const std::uint32_t>(colors_.data() + b.firstVertex, b.vertexCount);
    g.indices = std::span<const int>(indices_.data() + b.firstIndex, b.indexCount);
    return g;
}

// Batches hold offsets into the arrays, so all of these have to change hands together.
void FrameList::swap(FrameList& other) noexcept {
    std::swap(background_, other.background_);
    std::swap(digest_, other.digest_);
    batches_.swap(other.batches_);
    xy_.swap(other.xy_);
    uv_.swap(other.uv_);
    colors_.swap(other.colors_);
    indices_.swap(other.indices_);
}

// Takes out the batches whose flag is set; those past the end of flags stay. With 4 batches and
// flags {0, 1, 0}, batches 0, 2 and 3 become 0, 1 and 2. Dropped corners stay in the arrays, so
// the kept offsets still hold.
void FrameList::drop(const std::vector<std::uint8_t>& flags) {
    std::size_t kept = 0;
    digest_.restart(background_);
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        if (i < flags.size() && flags[i]) continue;
        digest_.add(batches_[i].digest);
        if (kept != i) batches_[kept] = std::move(batches_[i]);
        ++kept;
    }
    batches_.resize(kept);
}

FrameList::Corner FrameList::corner(const Geometry& g, int vertex) {
    const auto i = static_cast<std::size_t>(vertex);
    return {g.xy[2 * i], g.xy[2 * i + 1], g.uv[2 * i], g.uv[2 * i + 1]};
}

// Whether the six indices at i are two triangles sharing the edge from n to n + 3, as in 4, 5, 7,
// 4, 7, 6. Only this order counts, and where the corners lie is not looked at.
bool FrameList::isQuad(const Geometry& g, std::size_t i) {
    if (i + 6 > g.indices.size()) return false;
    const int n = g.indices[i];
    const int pattern[6] = {n, n + 1, n + 3, n, n + 3, n + 2};
    if (n < 0 || static_cast<std::size_t>(n) + 4 > g.colors.size()) return false;
    return std::equal(pattern, pattern + 6, g.indices.begin() + static_cast<std::ptrdiff_t>(i));
}

bool FrameList::draw(SDL_Renderer* renderer, BitmapData& bitmap, int blendMode, bool smooth, const Clip& clip,
                     const Geometry& g, std::uint8_t shade) {
    // Headless frames are drawn as they always were: the tests' pictures stay the same. Light
    // added is drawn from its texture: SDL's own software renderer does not add flat colour.
    const bool flat = Video::recordsFrames() && blendMode != Graphics::BLEND_ADD;
    if (const auto solid = flat ? bitmap.solidColour() : std::nullopt) return drawSolid(renderer, *solid, clip, g, shade);
    SDL_Texture* texture = bitmap.texture();
    if (!renderer || !texture) return false;
    SDL_SetTextureBlendMode(texture, blendMode == Graphics::BLEND_ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    useScaleMode(renderer, texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const int stride = 2 * static_cast<int>(sizeof(float));
    const SDL_Color* colors = shade == 255 ? reinterpret_cast<const SDL_Color*>(g.colors.data()) : shaded(g.colors, shade);
    return clipped(renderer, clip, [&] {
        return SDL_RenderGeometryRaw(renderer, texture, g.xy.data(), stride, colors,
                                     static_cast<int>(sizeof(std::uint32_t)), g.uv.data(), stride,
                                     static_cast<int>(g.xy.size() / 2), g.indices.empty() ? nullptr : g.indices.data(),
                                     static_cast<int>(g.indices.size()), static_cast<int>(sizeof(int))) == 0;
    });
}

void FrameList::useScaleMode(SDL_Renderer* renderer, SDL_Texture* texture, int mode) {
    const auto wanted = static_cast<SDL_ScaleMode>(mode);
    SDL_ScaleMode now = SDL_ScaleModeNearest;
    // When the mode cannot be read, it is set all the same.
    if (SDL_GetTextureScaleMode(texture, &now) == 0 && now == wanted) return;
    // SDL's OpenGL renderer binds the texture at once to change its smoothing, behind the back
    // of its queue of draws: set before every draw, some queued draws were seen to take
    // another texture's pixels (a battle's health bars, now and then). It is set only when it
    // changes, the draws queued before it drawn first.
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(texture, wanted);
}

namespace {

// Divides by 255 to the nearest whole, so 255 leaves a value as it is; 200 times 128 gives 25727 /
// 255 = 100.
Uint8 times(Uint8 a, std::uint32_t b) { return static_cast<Uint8>((a * b + 127) / 255); }

}  // namespace

// Alpha stays: 0xFF804020 at shade 128 becomes 0xFF402010.
std::uint32_t FrameList::darker(std::uint32_t argb, std::uint8_t shade) {
    const auto channel = [&](int shift) {
        return static_cast<std::uint32_t>(times(static_cast<Uint8>((argb >> shift) & 0xFF), shade)) << shift;
    };
    return (argb & 0xFF000000u) | channel(16) | channel(8) | channel(0);
}

// The result lies in a static buffer and holds only until the next call.
const SDL_Color* FrameList::shaded(std::span<const std::uint32_t> colors, std::uint8_t shade) {
    static std::vector<SDL_Color> dimmed;
    dimmed.resize(colors.size());
    const auto* given = reinterpret_cast<const SDL_Color*>(colors.data());
    for (std::size_t i = 0; i < colors.size(); ++i)
        dimmed[i] = {times(given[i].r, shade), times(given[i].g, shade), times(given[i].b, shade), given[i].a};
    return dimmed.data();
}

bool FrameList::drawSolid(SDL_Renderer* renderer, std::uint32_t argb, const Clip& clip, const Geometry& g,
                          std::uint8_t shade) {
    if (!renderer) return false;
    // Each corner's colour times the picture's, as the texture would have given it.
    static std::vector<SDL_Color> colours;
    colours.resize(g.colors.size());
    // The corners' colours are read byte by byte as red, green, blue and alpha, unlike the
    // picture's colour, which is ARGB and taken apart by shifts.
    const auto* given = reinterpret_cast<const SDL_Color*>(g.colors.data());
    const std::uint32_t c = darker(argb, shade);
    const std::uint32_t a = c >> 24, r = (c >> 16) & 0xFF, gr = (c >> 8) & 0xFF, b = c & 0xFF;
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = {times(given[i].r, r), times(given[i].g, gr), times(given[i].b, b), times(given[i].a, a)};
    // Without a texture SDL blends by the renderer's draw mode, so it is set for this draw and put
    // back for whatever is drawn next.
    SDL_BlendMode before = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &before);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const bool drawn = clipped(renderer, clip, [&] {
        return SDL_RenderGeometryRaw(renderer, nullptr, g.xy.data(), 2 * static_cast<int>(sizeof(float)), colours.data(),
                                     static_cast<int>(sizeof(SDL_Color)), nullptr, 0, static_cast<int>(g.xy.size() / 2),
                                     g.indices.empty() ? nullptr : g.indices.data(), static_cast<int>(g.indices.size()),
                                     static_cast<int>(sizeof(int))) == 0;
    });
    SDL_SetRenderDrawBlendMode(renderer, before);
    return drawn;
}

template <class Draw> bool FrameList::clipped(SDL_Renderer* renderer, const Clip& clip, Draw draw) {
    if (clip.on) {
        const SDL_Rect rect{clip.x, clip.y, clip.width, clip.height};
        SDL_RenderSetClipRect(renderer, &rect);
    }
    const bool drawn = draw();
    // Undone even when the draw failed. Clipping is turned off, not set back to an earlier
    // rectangle.
    if (clip.on) SDL_RenderSetClipRect(renderer, nullptr);
    return drawn;
}

}  // namespace platform
