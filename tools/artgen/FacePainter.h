#pragma once
// A captain's or speaker's face for the dialogs, the bar and the captains' records: head
// and shoulders against a soft backdrop, lit by the game's one light.
//   portrait size= seed= [skin=] [hair=] [style=0..4] [clothes=] [backdrop=#a,#b]
//                  [beard=yes|no] [visor=yes|no] [eyes=]
// Unset features are drawn from the seed, so each face differs: style 0 is bald, 1 short
// hair, 2 long hair, 3 a crest, 4 a pilot's helmet. A visor covers one eye with a lit lens.

#include "ArtFrames.h"
#include "RecipeLine.h"

class FacePainter {
public:
    static ArtFrames paint(const RecipeLine& line, double scale);
};
