#pragma once
// A planet lit by its sun:
//   planet size= [type=rocky|desert|ice|lava|ocean|gas] [light=DEGREES] [atmosphere=0..1]
//          [air=COLOUR] [ring=yes] [frame=UNITS] [seed=]
// The surface is fractal noise on the sphere (bands for gas giants) coloured by the type's
// ramp; the day side is lit with a soft terminator and the night side keeps a faint blue
// fill; the atmosphere brightens the lit rim and spills a thin halo past the edge. A ring,
// when asked for, passes behind the planet and in front of it. frame fixes the picture's
// size (an icon); by default it just holds the planet, its halo and its ring.

#include "ArtFrames.h"
#include "RecipeLine.h"

class PlanetPainter {
public:
    static ArtFrames paint(const RecipeLine& line, double scale);
};
