#pragma once
// SDL's video system, started once for the run: the screen's size is asked of it and the
// window made with it over one connection to the display. Started again between the two, it
// makes a second connection right after closing the first, which a display may refuse at that
// moment (a virtual X server hangs up on about one in twenty): the game then ended at once,
// "x11 not available". A start that fails is tried again a few times for the same reason.

namespace platform {

class VideoSystem {
public:
    // Starts it, or finds it started; false, with SDL's reason in SDL_GetError(), when the
    // display cannot be reached.
    static bool start();
    // Stops it (the window's close, the end of the run).
    static void stop();
};

}  // namespace platform
