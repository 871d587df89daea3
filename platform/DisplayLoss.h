#pragma once
// The window's display going away under the game (the X server ends, the session closes).
// Left to itself, Xlib ends the program with exit() from inside the call that met the loss,
// and the statics' tear-down runs under the live game; and Xlib cannot go on with the
// connection broken, so its call must not come back either. The display's input error ends
// the program at once instead, with the loss said and status 1, as an error that reaches the
// top ends it.

struct SDL_Window;

namespace platform {

class DisplayLoss {
public:
    // Answers the loss of this window's display from now on (a window of another video
    // driver than X11 is left as it is).
    static void watch(SDL_Window* window);
    // What the display's input error runs: says the display was lost and ends the program.
    [[noreturn]] static void lose();
};

}  // namespace platform
