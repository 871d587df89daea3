#include "platform/Capabilities.h"

#include <SDL.h>

#include "core/Trace.h"
#include "platform/Lib.h"

namespace platform {

namespace {

constexpr int HEADLESS_WIDTH = 1280;
constexpr int HEADLESS_HEIGHT = 800;

SDL_DisplayMode desktop() {
    SDL_DisplayMode mode{};
    if (Lib::headless()) {
        mode.w = HEADLESS_WIDTH;
        mode.h = HEADLESS_HEIGHT;
        return mode;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        CORE_TRACE(std::string("cannot ask the screen size: ") + SDL_GetError());
        return mode;
    }
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        CORE_TRACE(std::string("cannot ask the screen size: ") + SDL_GetError());
        mode.w = mode.h = 0;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return mode;
}

}  // namespace

double Capabilities::screenResolutionX() { return desktop().w; }
double Capabilities::screenResolutionY() { return desktop().h; }

}  // namespace platform
