#pragma once
// A sky behind a map: deep space, a nebula and stars, opaque, the size of the screen.
//   sky w= h= [colour=#hex] [colour2=#hex] [nebula=0..1] [stars=N] [seed=]
// The nebula is fractal noise shaded from colour to colour2, brightest where it is
// thickest and broken by dark lanes of dust; the stars are tiny and mostly dim, a few of
// them bright with a soft glow. Kept mostly dark so the maps drawn over it stay readable.

#include "ArtFrames.h"
#include "RecipeLine.h"

class SkyPainter {
public:
    static ArtFrames paint(const RecipeLine& line, double scale);
};
