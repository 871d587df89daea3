#pragma once
// A ship hull seen from above, nose to the right, built of parts that are each shaded on
// their own (Lighting), so the eye reads plates laid over plates:
//   hull [frame=W,H] [from=X to=X y=Y] | [length=] width= [nose=0..1] [span=0..1.5]
//        [wingpos=0..1] [tail=0..1] [pods=0..6] [nacelles=yes] [tower=yes] [prongs=yes]
//        [lights=N] [colour=steel] [accent=copper] [engines=1..3] [cockpit=yes] [seed=]
// With a frame the hull runs from x "from" to x "to" along the line y of a W x H picture
// (units; the battle places a hull's guns and bays by those coordinates, so the picture is
// the hull's frame, centred on the ship); without one the picture just holds the hull.
//   hullicon of=FILE length=L     the hull of line NAME in recipe FILE ("FILE:NAME"),
//                                 scaled to L units long on a picture that just holds it:
//                                 the same ship as the map's small icon
//   hullbacking of=FILE:NAME[,NAME...] [colour=]
//                                 the dark interior behind one hull or a family of hulls:
//                                 opaque wherever any of them is, on their common frame

#include <string>
#include <vector>

#include "ArtFrames.h"
#include "RecipeLine.h"

class HullPainter {
public:
    static ArtFrames paint(const RecipeLine& line, double scale);

private:
    static ArtFrames icon(const RecipeLine& line, double scale);
    static ArtFrames backing(const RecipeLine& line, double scale);
    static std::vector<RecipeLine> hullsOf(const RecipeLine& line, const std::string& of);
    static ArtFrames draw(const RecipeLine& line, double scale, double zoom, bool fitFrame);
};
