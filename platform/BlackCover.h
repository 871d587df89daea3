#pragma once
// A black picture laid over the whole frame and not quite opaque: a scene fading in or out, the
// menu's dark opening. Blended, it costs one more pass over every pixel of the window in each
// frame of a fade. Black laid with alpha a over a pixel leaves the pixel's colour times 1 - a;
// every draw below adds colour in proportion to its own colours, whether it is copied, blended or
// added, and so does the background. Drawing all that lies below with its colours times 1 - a
// and leaving the cover out gives the window the cover would have given it, to a rounding step.
// Only added light is not in proportion where it reaches full brightness: cut there, then
// darkened, it is cut at the darkened full brightness once drawn darker (LayerCache cuts it).

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/FrameList.h"

namespace platform {

class BlackCover {
public:
    struct Found {
        std::size_t batch = 0;     // the cover's place in the frame
        std::uint8_t shade = 255;  // what lies below is drawn with its colours times shade / 255
    };

    // A fade's alpha moves by a level or so a frame, and each move has the whole window drawn
    // anew; rounded to a step of this many levels, it moves every few frames, and the frames
    // between draw only what moved beneath it. A step of four levels is 1.6 % of the light at
    // most, and the fade stays as smooth to the eye.
    static constexpr int STEP = 4;

    // The topmost such cover of the frame, if it has one above its first batch.
    static std::optional<Found> find(const FrameList& frame, int frameWidth, int frameHeight);
    // Rounds the alpha of the frame's cover, if it has one, to the nearest step, never to clear
    // or opaque.
    static void roundAlpha(FrameList& frame, int frameWidth, int frameHeight);

private:
    // The cover's alpha (0 to 255) when the batch is one, none otherwise.
    static std::optional<int> alphaOf(const FrameList& frame, const FrameList::Batch& batch, int frameWidth,
                                      int frameHeight);
};

}  // namespace platform
