#pragma once
// Turns a renderer's drawing to a texture for as long as it lives, pixel for pixel (no
// viewport, no scale), and back to the window as it stood when it goes.
//
// What is drawn there through draw() has the very pixels the window would show. OpenGL keeps
// a texture's rows the other way round from the window's, and a pixel whose centre lies
// exactly on the edge of a picture belongs to the picture when that edge is the lower one in
// OpenGL's rows: a label drawn into a texture would take a row at its top that the window
// gives it at its bottom. So where the renderer is OpenGL, batches are drawn into a texture
// upside down, mirrored row for row, and copy() lays them back the right way up.

#include <SDL.h>

#include <span>
#include <vector>

#include "platform/FrameList.h"

namespace platform {

class IntoTexture {
public:
    IntoTexture(SDL_Renderer* renderer, SDL_Texture* texture);
    IntoTexture(const IntoTexture&) = delete;
    IntoTexture& operator=(const IntoTexture&) = delete;
    ~IntoTexture();

    // False when the renderer refused the texture: nothing was changed.
    bool done() const { return done_; }

    // Draws a batch's triangles moved by (dx, dy) within the clip (in the texture's own
    // pixels, the right way up; off: the whole texture) as the window draws them; the moved
    // corners are made in `scratch`. False when the renderer refused them.
    bool draw(const FrameList::Batch& batch, const FrameList::Geometry& geometry, float dx, float dy,
              const FrameList::Clip& clip, std::vector<float>& scratch) const;
    // The pixels read back from a rectangle of the texture, rows from the top, as drawn.
    bool read(const SDL_Rect& area, std::uint32_t* pixels) const;

    // Copies the rectangle `from` of a texture drawn into by draw() (its own pixels, the right
    // way up) onto `to` of the renderer's target.
    static void copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to);
    // Reads each of these textures drawn into by the renderer once, clipped to nothing: given
    // at the start of a frame, before anything else is drawn. Mesa's software OpenGL, given a
    // frame's first draw that reads one such texture after a draw that read another, finishes
    // every draw queued before it while the game's thread waits: a battle's frame waited for
    // the backdrop laid under it before each ship was copied on. Read first, the textures are
    // read again later in the frame without that wait, and the frame is drawn while the game
    // goes on.
    static void readFirst(SDL_Renderer* renderer, std::span<SDL_Texture* const> textures);

private:
    // Whether the renderer keeps a texture's rows the other way round from the window's.
    static bool upsideDown(SDL_Renderer* renderer);

    SDL_Renderer* renderer_;
    SDL_Rect viewport_{};
    float scaleX_ = 1, scaleY_ = 1;
    int height_ = 0;
    bool mirrored_ = false;
    bool done_ = false;
};

}  // namespace platform
