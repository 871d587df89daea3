#pragma once
// What a painter gives back: one picture, or the numbered frames of an animation.

#include <vector>

#include "Pixmap.h"

using ArtFrames = std::vector<Pixmap>;

// Game units to picture pixels, rounded to an even count so that the game's halving of
// sizes (its sheets are stored at twice its size) is exact.
inline int pixelsFor(double units, double scale) {
    int px = static_cast<int>(units * scale + 0.5);
    return px + (px % 2);
}
