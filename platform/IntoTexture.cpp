/*
 * Points the renderer at a texture in the constructor and puts things back in the destructor;
 * draw() and read() are for the time between. The texture's height and the row order found at the
 * start decide every flip, so callers give coordinates from the top down throughout. The
 * destructor returns to the window, not to an earlier texture, so two of these must not be nested
 * on one renderer.
 */
#include "platform/IntoTexture.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/BitmapData.h"
#include "platform/Video.h"

namespace platform {

IntoTexture::IntoTexture(SDL_Renderer* renderer, SDL_Texture* texture) : renderer_(renderer) {
    // Read while the window is still the target, since SDL gives the texture a viewport and scale
    // of its own once it is set.
    SDL_RenderGetViewport(renderer, &viewport_);
    SDL_RenderGetScale(renderer, &scaleX_, &scaleY_);
    done_ = SDL_QueryTexture(texture, nullptr, nullptr, nullptr, &height_) == 0 &&
            SDL_SetRenderTarget(renderer, texture) == 0;
    if (!done_) return;
    mirrored_ = upsideDown(renderer);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetScale(renderer, 1, 1);
}

IntoTexture::~IntoTexture() {
    // After a refusal nothing was changed, so there is nothing to put back.
    if (!done_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, &viewport_);
    SDL_RenderSetScale(renderer_, scaleX_, scaleY_);
}

bool IntoTexture::upsideDown(SDL_Renderer* renderer) {
    // Asked once for each renderer made.
    static std::uint64_t generation = 0;
    static bool flipped = false;
    if (generation != Video::generation()) {
        SDL_RendererInfo info{};
        const std::string_view name = SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "";
        flipped = name == "opengl" || name == "opengles2" || name == "opengles";
        generation = Video::generation();
    }
    return flipped;
}

bool IntoTexture::draw(const FrameList::Batch& batch, const FrameList::Geometry& geometry, float dx, float dy,
                       const FrameList::Clip& clip, std::vector<float>& scratch) const {
    if (!batch.bitmap || batch.bitmap->disposed()) return false;
    const float h = static_cast<float>(height_);
    scratch.assign(geometry.xy.begin(), geometry.xy.end());
    for (std::size_t i = 0; i + 1 < scratch.size(); i += 2) {
        scratch[i] += dx;
        // Mirrored, a corner at y 10 moved by 5 in a texture 100 high lands at 85.
        scratch[i + 1] = mirrored_ ? h - (scratch[i + 1] + dy) : scratch[i + 1] + dy;
    }
    FrameList::Geometry moved = geometry;
    moved.xy = scratch;
    FrameList::Clip placed = clip;
    // The flip makes the clip's lower edge its start: y 10 and height 20 in a texture 100 high
    // become y 70. The clip is not moved by dx and dy.
    if (mirrored_ && placed.on) placed.y = height_ - (placed.y + placed.height);
    return FrameList::draw(renderer_, *batch.bitmap, batch.blendMode, batch.smooth, placed, moved);
}

bool IntoTexture::read(const SDL_Rect& area, std::uint32_t* pixels) const {
    SDL_Rect stored = area;
    if (mirrored_) stored.y = height_ - (area.y + area.h);
    // The rows are packed without gaps, so pixels needs room for area.w * area.h values.
    if (SDL_RenderReadPixels(renderer_, &stored, SDL_PIXELFORMAT_ARGB8888, pixels, area.w * 4) != 0) return false;
    if (!mirrored_) return true;
    // The rows were read as stored: the last is the picture's first.
    const std::size_t row = static_cast<std::size_t>(area.w);
    // Rows are swapped from both ends inwards; with 5 rows, 0 and 4, then 1 and 3, and row 2
    // stays.
    for (int top = 0, bottom = area.h - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels + row * static_cast<std::size_t>(top), pixels + row * static_cast<std::size_t>(top + 1),
                         pixels + row * static_cast<std::size_t>(bottom));
    return true;
}

void IntoTexture::copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to) {
    if (!upsideDown(renderer)) {
        SDL_RenderCopy(renderer, texture, &from, &to);
        return;
    }
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, nullptr, &height);
    // Flipping alone would show the wrong rows, so the rectangle is first moved to where its rows
    // are stored.
    const SDL_Rect stored{from.x, height - (from.y + from.h), from.w, from.h};
    SDL_RenderCopyEx(renderer, texture, &stored, &to, 0, nullptr, SDL_FLIP_VERTICAL);
}

void IntoTexture::readFirst(SDL_Renderer* renderer, std::span<SDL_Texture* const> textures) {
    if (textures.empty()) return;
    const SDL_Rect nothing{0, 0, 0, 0}, texel{0, 0, 1, 1};
    SDL_RenderSetClipRect(renderer, &nothing);
    for (SDL_Texture* texture : textures)
        if (texture) SDL_RenderCopy(renderer, texture, &texel, &texel);
    // The clip is switched off, not restored, so one set before the call is lost.
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace platform
