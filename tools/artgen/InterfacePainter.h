#pragma once
// The interface's framed elements, all in one style (FrameStyle):
//   panel   w= h= [title=yes]                    a window or backing
//   button  w= h= [state=normal|over|disabled] [accent=none|ok|fail] [shape=plain|arrow]
//   tickbox size= [ticked=yes]
//   badge   size= mark=ok|fail                   a round status sign
// Sizes are game units; the picture is exactly that size times the scale, so the game
// measures the element as designed.

#include "ArtFrames.h"
#include "RecipeLine.h"

class InterfacePainter {
public:
    static ArtFrames paint(const RecipeLine& line, double scale);

private:
    static ArtFrames panel(const RecipeLine& line, double scale);
    static ArtFrames button(const RecipeLine& line, double scale);
    static ArtFrames tickbox(const RecipeLine& line, double scale);
    static ArtFrames badge(const RecipeLine& line, double scale);
};
