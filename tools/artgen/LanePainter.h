#pragma once
// The galaxy map's lanes and the small things that move along them:
//   lane    length= height= style=safe|danger|broken   a lane drawn along x, stretched
//           by the game between two planets: a soft band with a bright core; danger
//           lanes glow red, broken ones are dashed and dim
//   trader  size= frames=N                             N colourings of a small freighter
//           flying along x (the traffic of safe lanes)
//   arrow   size= frames=N colour=                     an arrow pointing down that bobs
//           over N frames (the quest pointers)

#include "ArtFrames.h"
#include "RecipeLine.h"

class LanePainter {
public:
    static ArtFrames paint(const RecipeLine& line, double scale);

private:
    static ArtFrames lane(const RecipeLine& line, double scale);
    static ArtFrames trader(const RecipeLine& line, double scale);
    static ArtFrames arrow(const RecipeLine& line, double scale);
};
