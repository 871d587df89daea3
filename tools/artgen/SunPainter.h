#pragma once
// A solar system as the overview map shows it: its star and the orbits of its worlds.
//   sun size= [colour=flame] [star=0..1] [planets=N] [seed=]
// The star is a hot core in a soft corona with faint rays (star= its share of the
// picture); N small worlds, lit like every planet, ride tilted orbits drawn as thin copper
// ellipses.

#include "ArtFrames.h"
#include "RecipeLine.h"

class SunPainter {
public:
    static ArtFrames paint(const RecipeLine& line, double scale);
};
