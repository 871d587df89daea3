#pragma once
// The window's display going away under the game (the X server ends, the session closes).
// Left to itself, Xlib ends the program from inside the event pump, and the statics' tear
// down runs under the live game. The platform takes the loss as an event instead: the
// display's input error is answered by putting EVENT on SDL's queue, which the event loop
// reads like a closed window's quit, and the window is then let go without a word to the
// display that is gone.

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
    // What the display's input error runs: the display is marked lost and the event queued.
    static void lose();
    // The event loop read the event: the display is lost, whoever queued it.
    static void arrived();
    static bool lost();
    static void reset();
};

}  // namespace platform
