#pragma once
// A ship hull seen from above, nose to the right, from a few numbers:
//   hull length= width= [nose=0..1] [span=0..1] [wingpos=0..1] [tail=0..1]
//        [colour=steel] [accent=copper] [engines=1..3] [cockpit=yes] [seed=]
// The outline is a polygon built from those numbers and mirrored; the plating is shaded
// from the outline's distance field (a bevel lit from the top left), crossed by panel
// seams and a copper spine, with a glass cockpit and glowing engine ports.

#include "ArtFrames.h"
#include "RecipeLine.h"

class HullPainter {
public:
    static ArtFrames paint(const RecipeLine& line, double scale);
};
