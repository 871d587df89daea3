#pragma once
// The window's display going away under the game (the X server ends, the session closes).
// Left to itself, Xlib ends the program with exit() from inside the call that met the loss,
// and the statics' tear-down runs under the live game; and Xlib cannot go on with the
// connection broken, so its call must not come back either. The display's input error ends
// the program at once instead, with the error said and status 1, as any error that reaches
// the top does. A loss that reaches the event loop as EVENT stops it like a closed window's
// quit.

#include <cstdint>

struct SDL_Window;

namespace platform {

class DisplayLoss {
public:
    // Answers the loss of this window's display from now on (a window of another video
    // driver than X11 is left as it is).
    static void watch(SDL_Window* window);
    // The SDL event type a lost display arrives as: registered with SDL once.
    static std::uint32_t event();
    // What the display's input error runs: says the display was lost and ends the program.
    [[noreturn]] static void lose();
    // The event loop read the event: the display is lost, whoever queued it.
    static void arrived();
    static bool lost();
    static void reset();
};

}  // namespace platform
