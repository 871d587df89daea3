#pragma once
// The hazards that drift across a solar system's map, each an animation of N frames:
//   blackhole  size= frames=N                  a dark core in a swirling accretion ring
//   storm      size= frames=N colour= [seed=]  a cloud of charged or dusty gas that churns
//              [sparks=no] [clear=0..0.5]     (no white sparks; wisps fainter than clear left out)
//   comet      size= frames=N                  an icy head with a flickering tail along -x
//   asteroids  size= frames=N [seed=]          a loose field of tumbling rocks

#include "ArtFrames.h"
#include "RecipeLine.h"

class HazardPainter {
public:
    static ArtFrames paint(const RecipeLine& line, double scale);

private:
    static ArtFrames blackhole(const RecipeLine& line, double scale);
    static ArtFrames storm(const RecipeLine& line, double scale);
    static ArtFrames comet(const RecipeLine& line, double scale);
    static ArtFrames asteroids(const RecipeLine& line, double scale);
};
