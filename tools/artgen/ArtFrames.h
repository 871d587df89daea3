#pragma once
// What a painter gives back: one picture, or the numbered frames of an animation.

#include <vector>

#include "Pixmap.h"

using ArtFrames = std::vector<Pixmap>;

// Game units to picture pixels. A size is first rounded to a whole, even count of half
// units (as when the sheets were drawn at twice the game's size, where the game halved
// them), so that a picture covers the same game units at every scale.
inline int pixelsFor(double units, double scale) {
    int halves = static_cast<int>(units * 2 + 0.5);
    halves += halves % 2;
    return static_cast<int>(halves / 2 * scale + 0.5);
}
