#pragma once
// A jump gate, as the numbered frames of its animation:
//   gate size= [frames=N] [colour=glass] [seed=]
// A dark ring held by eight shaded pylons whose lights chase round, round a portal whose
// spiral arms of light turn once over the N frames, drawn additively inside the ring.

#include "ArtFrames.h"
#include "RecipeLine.h"

class GatePainter {
public:
    static ArtFrames paint(const RecipeLine& line, double scale);
};
