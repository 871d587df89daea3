#include "platform/DisplayLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace platform {

namespace {

#if defined(VELLUMAR_X11) && defined(SDL_VIDEO_DRIVER_X11)
// Xlib calls this from inside whichever of its calls found the connection broken, and that
// call carries on once this returns: a frame's picture sent on to a display that is gone runs
// past Xlib's buffer (the game crashed so, mid-frame in port). So it never returns.
int onInputError(Display*) { DisplayLoss::lose(); }
#endif

}  // namespace

void DisplayLoss::watch(SDL_Window* window) {
#if defined(VELLUMAR_X11) && defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // The display's connection is a socket: a write to a server that has gone would end the
    // program with SIGPIPE before Xlib could tell the loss. Ignored, the write fails, and Xlib
    // reports the broken connection to the handler.
    std::signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(&onInputError);
#else
    (void)window;
#endif
}

void DisplayLoss::lose() {
    // Not exit(): the statics' tear-down would run under the live game (the decoding workers,
    // the sound thread). Nothing is lost by ending here: the captains were saved on landing or
    // take-off, every save ends in a rename, and the save folder's lock goes with the process.
    // Written straight to the file: this runs inside Xlib, in the middle of a frame.
    std::fflush(stdout);
    static constexpr char SAID[] = "Error : the display was lost\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, SAID, sizeof SAID - 1);
    _exit(1);
}

}  // namespace platform
