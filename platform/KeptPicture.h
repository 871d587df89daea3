#pragma once
// Whether a window's back buffer still holds the frame drawn into it last, looked at before a
// frame is drawn only where it changed. A driver that keeps its buffer when it shows it (Mesa's
// software OpenGL copies it to the window) was found so once when the window opened; another
// one swaps buffers, or gives a new one when the window's buffers were made anew, and the
// buffer drawn into next holds another picture: an older frame (the main menu while the map is
// open) or nothing (black). Only what changed drawn there, the window would show that picture
// with the changes on it, for as long as the frame draws only its changes.
//
// Before a frame is shown, two rows of the window, a third and two thirds down, are read from
// the buffer; after it is shown, before the next frame is drawn, they are read again: a buffer
// that holds other pixels there is not the frame, and the next frame is drawn whole. Black in
// place of a frame, or another scene, differs there; two frames that differ only elsewhere
// would pass, and differ only where the next changes are drawn over them. A row is read in a
// few hundredths of a millisecond.

#include <cstdint>
#include <vector>

struct SDL_Renderer;

namespace platform {

class KeptPicture {
public:
    // Reads the marks of the frame in the window's buffer (drawn whole, pixel for pixel), before
    // it is shown. False when the renderer could not read them: nothing is known then.
    bool remember(SDL_Renderer* renderer, int width, int height);
    // Whether the window's buffer holds the frame remembered, read again now; false when none is.
    bool holds(SDL_Renderer* renderer);
    // Nothing is known of the buffer (it was drawn otherwise, or the window changed).
    void forget() { known_ = false; }
    bool known() const { return known_; }

private:
    bool read(SDL_Renderer* renderer, std::vector<std::uint32_t>& into) const;

    int width_ = 0, height_ = 0;
    bool known_ = false;
    std::vector<std::uint32_t> marks_, now_;  // the upper row, then the lower
};

}  // namespace platform
