#pragma once
// The interface's framed elements, all in one style (FrameStyle):
//   panel   w= h= [title=yes] [clear=yes]        a window or backing; clear: its rim alone
//   blank   w= h=                                nothing drawn: an anchor other elements hang from
//   button  w= h= [state=normal|over|disabled] [accent=none|ok|fail] [shape=plain|arrow] [glyph=none|up|down]
//           [mirror=yes]                         mirrored left to right (an arrow points left)
//   tickbox size= [ticked=yes]
//   badge   size= mark=ok|fail                   a round status sign
//   busy    size=                                a ring of dots fading round: "please wait"
//   choice  w= h= [filled=yes]                   a row of a list: the empty slot, or an entry
//   corner  size=                                the top-left corner of a selection band
//   marker  w= h=                                a sign pointing down, readable when faint
// Sizes are game units; the picture is exactly that size times the scale, so the game
// measures the element as designed.

#include "ArtFrames.h"
#include "RecipeLine.h"

class InterfacePainter {
public:
    static ArtFrames paint(const RecipeLine& line, double scale);

private:
    static ArtFrames panel(const RecipeLine& line, double scale);
    static ArtFrames blank(const RecipeLine& line, double scale);
    static ArtFrames button(const RecipeLine& line, double scale);
    static ArtFrames tickbox(const RecipeLine& line, double scale);
    static ArtFrames badge(const RecipeLine& line, double scale);
    static ArtFrames busy(const RecipeLine& line, double scale);
    static ArtFrames choice(const RecipeLine& line, double scale);
    static ArtFrames corner(const RecipeLine& line, double scale);
    static ArtFrames marker(const RecipeLine& line, double scale);
};
