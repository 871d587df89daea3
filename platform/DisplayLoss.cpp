#include "platform/DisplayLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "core/StaticReset.h"

namespace platform {

namespace {

struct State {
    std::uint32_t event = 0;
    bool lost = false;
};

State& state() {
    static State s;
    return s;
}

#if defined(VELLUMAR_X11) && defined(SDL_VIDEO_DRIVER_X11)
// Xlib calls this first when the connection breaks; returning lets it go on to the exit
// handler below instead of ending the program.
int onInputError(Display*) {
    DisplayLoss::lose();
    return 0;
}

// Does nothing, so that Xlib does not call exit(): the loop stops at the queued event, and
// every Xlib call on the broken display returns at once from here on.
void onInputErrorExit(Display*, void*) {}
#endif

}  // namespace

void DisplayLoss::watch(SDL_Window* window) {
#if defined(VELLUMAR_X11) && defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    event();  // registered now: the error handler must not be the first to ask SDL
    XSetIOErrorHandler(&onInputError);
    XSetIOErrorExitHandler(info.info.x11.display, &onInputErrorExit, nullptr);
#else
    (void)window;
#endif
}

std::uint32_t DisplayLoss::event() {
    State& s = state();
    if (s.event == 0) {
        const Uint32 type = SDL_RegisterEvents(1);
        s.event = type == static_cast<Uint32>(-1) ? static_cast<Uint32>(SDL_USEREVENT) : type;
    }
    return s.event;
}

void DisplayLoss::lose() {
    State& s = state();
    if (s.lost) return;  // every later call on the broken display reports it again
    s.lost = true;
    SDL_Event e{};
    e.type = event();
    SDL_PushEvent(&e);
}

void DisplayLoss::arrived() { state().lost = true; }

bool DisplayLoss::lost() { return state().lost; }

void DisplayLoss::reset() {
    // The registered type stays SDL's for the program's life: only the loss is forgotten.
    state().lost = false;
}
CORE_RESET(DisplayLoss::reset);

}  // namespace platform
