#pragma once
// Turns a renderer's drawing to a texture for as long as it lives, pixel for pixel (no
// viewport, no scale), and back to the window as it stood when it goes.

#include <SDL.h>

namespace platform {

class IntoTexture {
public:
    IntoTexture(SDL_Renderer* renderer, SDL_Texture* texture);
    IntoTexture(const IntoTexture&) = delete;
    IntoTexture& operator=(const IntoTexture&) = delete;
    ~IntoTexture();

    // False when the renderer refused the texture: nothing was changed.
    bool done() const { return done_; }

private:
    SDL_Renderer* renderer_;
    SDL_Rect viewport_{};
    float scaleX_ = 1, scaleY_ = 1;
    bool done_ = false;
};

}  // namespace platform
