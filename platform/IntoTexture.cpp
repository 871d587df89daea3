#include "platform/IntoTexture.h"

namespace platform {

IntoTexture::IntoTexture(SDL_Renderer* renderer, SDL_Texture* texture) : renderer_(renderer) {
    SDL_RenderGetViewport(renderer, &viewport_);
    SDL_RenderGetScale(renderer, &scaleX_, &scaleY_);
    done_ = SDL_SetRenderTarget(renderer, texture) == 0;
    if (!done_) return;
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetScale(renderer, 1, 1);
}

IntoTexture::~IntoTexture() {
    if (!done_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, &viewport_);
    SDL_RenderSetScale(renderer_, scaleX_, scaleY_);
}

}  // namespace platform
