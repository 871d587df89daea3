#pragma once
// Counts the pixels the OpenGL driver fills while the window's frames are drawn, for measuring
// (--stats): every draw's own, so a pixel drawn over three times counts three times, and the
// layers and pictures a frame makes for the frames after it count in the frame that makes
// them. Drawing in software, the driver's work is about in proportion to it. An occlusion query
// (OpenGL 1.5) counts them as the driver draws; the count of a frame is read once the frame is
// shown, when the driver is through with it, so the game's thread never waits for it. A
// renderer that does not draw with OpenGL, or a driver without the queries, counts nothing.

struct SDL_Renderer;

namespace platform {

class FilledPixels {
public:
    FilledPixels() = default;
    FilledPixels(const FilledPixels&) = delete;
    FilledPixels& operator=(const FilledPixels&) = delete;
    // No destructor of its own: the query goes with the renderer's context.
    ~FilledPixels() = default;

    // Finds the driver's functions for the renderer; forgets those of any renderer before.
    void open(SDL_Renderer* renderer);
    // Lets go of the query (before the renderer goes) and of the functions.
    void close();
    bool counting() const { return query_ != 0; }

    // Around one frame's draws: the renderer's queue is handed to the driver at each, so that
    // the count holds the frame's draws and nothing else. The count of the frame before, if
    // any, is read first: call begin() once that frame is shown.
    void begin(SDL_Renderer* renderer);
    void end(SDL_Renderer* renderer);
    // The pixels of every frame counted since open() whose count was read.
    double total() const { return total_; }

private:
    void collect();

    using GenQueries = void (*)(int n, unsigned* ids);
    using DeleteQueries = void (*)(int n, const unsigned* ids);
    using BeginQuery = void (*)(unsigned target, unsigned id);
    using EndQuery = void (*)(unsigned target);
    using GetQueryObjectuiv = void (*)(unsigned id, unsigned name, unsigned* value);

    GenQueries genQueries_ = nullptr;
    DeleteQueries deleteQueries_ = nullptr;
    BeginQuery beginQuery_ = nullptr;
    EndQuery endQuery_ = nullptr;
    GetQueryObjectuiv getQueryObjectuiv_ = nullptr;
    unsigned query_ = 0;
    bool pending_ = false;  // a frame was counted whose count is not read yet
    double total_ = 0;
};

}  // namespace platform
