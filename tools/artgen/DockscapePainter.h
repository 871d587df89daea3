#pragma once
// The three depths of a port's backdrop, seen from the landing field:
//   dockscape part=back   w= h= [sky=] [glow=] [ground=] [moon=0..1] [stars=N] [seed=]
//   dockscape part=middle w= h= [ground=] [glow=] [ridge=0..1] [rough=0..1] [lights=N] [seed=]
//   dockscape part=front  w= h= [ground=] [glow=] [ridge=0..1] [rough=0..1] [seed=]
// The back is opaque: a sky darkening upwards from a hazy horizon glow, faint stars, a moon
// or a neighbouring world (moon=1), and a far range of hills. The middle and the front are
// transparent above their ridge line (at the fraction "ridge" of the height): a range of
// land lit from the upper left, its crest catching the glow, the middle one dotted with the
// lights of a settlement; the front is darker and rougher, the ground the ship lands on.

#include "ArtFrames.h"
#include "RecipeLine.h"

class DockscapePainter {
public:
    static ArtFrames paint(const RecipeLine& line, double scale);
};
