#include "platform/Capabilities.h"

#include <SDL.h>

#include <optional>

#include "core/StaticReset.h"
#include "core/Trace.h"
#include "platform/Lib.h"
#include "platform/VideoSystem.h"

namespace platform {

namespace {

constexpr int HEADLESS_WIDTH = 1280;
constexpr int HEADLESS_HEIGHT = 800;

struct Screen {
    double x = 0, y = 0;
};

std::optional<Screen>& chosenScreen() {
    static std::optional<Screen> screen;
    return screen;
}

// The screen as the video system reports it (nothing when it cannot be asked). The video
// system stays up for the window that follows.
Screen askDesktop() {
    if (!VideoSystem::start()) {
        CORE_TRACE(std::string("cannot ask the screen size: ") + SDL_GetError());
        return {};
    }
    SDL_DisplayMode mode{};
    Screen screen;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) screen = {static_cast<double>(mode.w), static_cast<double>(mode.h)};
    else CORE_TRACE(std::string("cannot ask the screen size: ") + SDL_GetError());
    return screen;
}

// The screen is asked once: the width and the height must come from one answer.
std::optional<Screen>& askedScreen() {
    static std::optional<Screen> screen;
    return screen;
}

Screen desktop() {
    if (chosenScreen()) return *chosenScreen();
    if (Lib::headless()) return {HEADLESS_WIDTH, HEADLESS_HEIGHT};
    if (!askedScreen()) askedScreen() = askDesktop();
    return *askedScreen();
}

}  // namespace

double Capabilities::screenResolutionX() { return desktop().x; }
double Capabilities::screenResolutionY() { return desktop().y; }

void Capabilities::setScreenResolution(double x, double y) { chosenScreen() = Screen{x, y}; }
void Capabilities::reset() {
    chosenScreen().reset();
    askedScreen().reset();
}
CORE_RESET(Capabilities::reset);

}  // namespace platform
