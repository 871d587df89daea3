#include "platform/Capabilities.h"

#include <SDL.h>

#include <optional>

#include "core/StaticReset.h"
#include "core/Trace.h"
#include "platform/Lib.h"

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

// The screen as the video system reports it (nothing when it cannot be asked).
Screen askDesktop() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        CORE_TRACE(std::string("cannot ask the screen size: ") + SDL_GetError());
        return {};
    }
    SDL_DisplayMode mode{};
    Screen screen;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) screen = {static_cast<double>(mode.w), static_cast<double>(mode.h)};
    else CORE_TRACE(std::string("cannot ask the screen size: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return screen;
}

// The screen is asked once: the width and the height must come from one answer. Each asking
// starts the video system again, and one that cannot reach the display that moment falls back
// to another driver with a screen of its own size, which gave a window of a shape of neither.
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
