#pragma once
// A lane beacon: a small shaded buoy with four fins and a lamp, and a light that pulses
// over the frames of its animation (one frame: a steady light).
//   beacon size= [frames=N] [colour=flame]

#include "ArtFrames.h"
#include "RecipeLine.h"

class BeaconPainter {
public:
    static ArtFrames paint(const RecipeLine& line, double scale);
};
