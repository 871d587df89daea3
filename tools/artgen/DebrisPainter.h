#pragma once
// A drift of rocks in dead space, the mark of an empty point on the map:
//   debris size= [rocks=N] [wreck=yes] [dust=0..1] [colour=#6E6258] [seed=]
// N lumpy rocks (noise-bent circles) lit like every solid, a faint dust haze, and with
// wreck= a torn hull plate among them.

#include "ArtFrames.h"
#include "RecipeLine.h"

class DebrisPainter {
public:
    static ArtFrames paint(const RecipeLine& line, double scale);
};
