#pragma once
// The front end's pictures:
//   logo    w= h= text=WORD [sub=WORD]     the game's name in bevelled copper capitals over a
//                                          soft glow, with an optional smaller line below
//   card    w= h= style=campaign|trade     a framed picture card: a planet and a ship over
//                                          deep space, titled in capitals
//   figure  w= h= size= [seed=]            a character's portrait in a frame on the left of a
//                                          transparent picture, leaving the right for text
//   hexgrid w= h= [cell=] [seed=]          a frame of hexagons, thick at the edges and clear
//                                          in the middle, to lie over a busy scene
// Letters are strokes on a small grid (A to Z and the space), drawn with the game's light.

#include "ArtFrames.h"
#include "RecipeLine.h"

class MenuPainter {
public:
    static bool paints(const std::string& kind);
    static ArtFrames paint(const RecipeLine& line, double scale);
};
