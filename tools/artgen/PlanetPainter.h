#pragma once
// A planet lit by its sun:
//   planet size= [type=rocky|desert|ice|lava|ocean|gas|dead|barren|toxic|jungle|frozen]
//          [light=DEGREES] [atmosphere=0..1] [air=COLOUR] [ring=yes] [frame=UNITS]
//          [craters=N] [clouds=0..1] [lights=yes] [cracks=yes] [seed=]
// The surface is fractal noise on the sphere (bands for gas giants) coloured by the type's
// ramp; the day side is lit with a soft terminator and the night side keeps a faint blue
// fill; the atmosphere brightens the lit rim and spills a thin halo past the edge. A ring,
// when asked for, passes behind the planet and in front of it. Craters pit the ground,
// clouds drift over it, towns light the night side, cracks glow in a dead crust. frame
// fixes the picture's size (an icon); by default it just holds the planet, halo and ring.
// The light comes from Lighting unless light= turns it.

#include "ArtFrames.h"
#include "RecipeLine.h"

class PlanetPainter {
public:
    static ArtFrames paint(const RecipeLine& line, double scale);
};
