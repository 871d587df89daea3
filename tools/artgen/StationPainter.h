#pragma once
// A station on the map, seen from above, lit like the hulls (Lighting):
//   station size= [style=ring|wheel|spire|dock|outpost|derelict] [colour=steel]
//           [accent=copper] [panels=yes] [lights=N] [seed=]
// ring and wheel turn round a hub on spokes (the wheel carries modules), spire reaches out
// four arms, dock is a long pier with berths, outpost is a rock with glass domes, derelict
// a broken ring gone dark. Solar panels are dark blue glass ruled in a grid.

#include "ArtFrames.h"
#include "RecipeLine.h"

class StationPainter {
public:
    static ArtFrames paint(const RecipeLine& line, double scale);
};
