#pragma once
// Icons and small pictures drawn from a script of shapes (IconScript), every solid lit
// like the hulls and planets, on an optional badge:
//   icon size= [badge=round|square|none] [tone=COLOUR] [backdrop=COLOUR,COLOUR] [stars=N]
//        [seed=] draw=SCRIPT
// The badge is the interface's framed disc or chamfered square; a backdrop fills the whole
// picture with a top-to-bottom gradient sprinkled with N stars (the event pictures). The
// script's 100 x 100 grid spans the picture inside the badge's margin.

#include "ArtFrames.h"
#include "RecipeLine.h"

class IconPainter {
public:
    static ArtFrames paint(const RecipeLine& line, double scale);
};
