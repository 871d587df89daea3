#pragma once
// Tells the game loop whether the OpenGL driver has drawn the frame handed to it, without
// waiting for it. Mesa's software OpenGL draws a frame on a thread of its own; a loop that
// showed each frame at the timer event after it was handed over waited there whenever the
// frame took longer than an event: in a port's landing under its fade, 31 ms of each 33 ms
// event, the game's thread idle and its steps made up in bunches after each wait. Knowing
// whether the frame is done, the loop shows it only then and keeps its events to time
// meanwhile.
//
// A fence (GL_ARB_sync) is placed after each frame's commands. A renderer that does not draw
// with OpenGL, or a driver without fences, has none: the frame then counts as drawn, and
// showing it waits for it as before.

struct SDL_Renderer;
struct __GLsync;

namespace platform {

class DriverFence {
public:
    DriverFence() = default;
    DriverFence(const DriverFence&) = delete;
    DriverFence& operator=(const DriverFence&) = delete;
    // No destructor of its own: the game's last fence may outlive its context at exit, and
    // is then let go with the driver.
    ~DriverFence() = default;

    // Finds the driver's functions for the renderer; forgets those of any renderer before.
    void open(SDL_Renderer* renderer);
    // Lets go of the fence and the functions (the renderer is going: the fence goes with its
    // context, so it is deleted first).
    void close();

    // Hands the commands given so far to the driver, which starts on them at once, and marks
    // their end.
    void handOver();
    // Whether the driver is still drawing what was handed over last; never waits for it.
    bool busy();

private:
    using Sync = __GLsync*;
    using Flush = void (*)();
    using FenceSync = Sync (*)(unsigned condition, unsigned flags);
    using ClientWaitSync = unsigned (*)(Sync sync, unsigned flags, unsigned long long timeout);
    using DeleteSync = void (*)(Sync sync);

    void dropFence();

    Flush flush_ = nullptr;
    FenceSync fenceSync_ = nullptr;
    ClientWaitSync clientWaitSync_ = nullptr;
    DeleteSync deleteSync_ = nullptr;
    Sync fence_ = nullptr;
};

}  // namespace platform
