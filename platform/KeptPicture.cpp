#include "platform/KeptPicture.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

bool KeptPicture::remember(SDL_Renderer* renderer, int width, int height) {
    known_ = false;
    if (width <= 0 || height <= 0) return false;
    width_ = width, height_ = height;
    known_ = read(renderer, marks_);
    return known_;
}

bool KeptPicture::holds(SDL_Renderer* renderer) {
    if (!known_) return false;
    known_ = read(renderer, now_) && now_ == marks_;
    return known_;
}

bool KeptPicture::read(SDL_Renderer* renderer, std::vector<std::uint32_t>& into) const {
    // Rows, which the driver reads in one piece each: a column costs it a row per pixel.
    const auto width = static_cast<std::size_t>(width_);
    into.resize(2 * width);
    const SDL_Rect upper{0, height_ / 3, width_, 1}, lower{0, 2 * height_ / 3, width_, 1};
    if (SDL_RenderReadPixels(renderer, &upper, SDL_PIXELFORMAT_ARGB8888, into.data(), width_ * 4) != 0) return false;
    if (SDL_RenderReadPixels(renderer, &lower, SDL_PIXELFORMAT_ARGB8888, into.data() + width, width_ * 4) != 0)
        return false;
    // The buffer's own alpha is not shown, and a driver may keep none.
    for (auto& p : into) p |= 0xFF000000u;
    return true;
}

}  // namespace platform
