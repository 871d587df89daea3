#pragma once
// The heads-up display's own pieces, in the interface's style (FrameStyle, copper on slate):
//   plate     w= h= [top=] [sunken=yes]       a framed plate filling the picture below `top`
//                                             (transparent above), for consoles and rails
//   gauge     w= h= colour=C [backing=yes]     a bar's lit fill, or the sunken trough behind it
//   divider   w= h=                           a copper rule with bright ends
//   rim       w= h= [border=]                 a frame with a transparent window (portraits)
//   shade     w= h= [alpha=]                  a dark veil (the charge wipe of an icon)
//   halo      w= h= colour=C frames=N          an outline that brightens frame by frame
//   scanlines w= h= frames=N                  faint horizontal lines drifting down
//   backdrop  w= h= colour=C frames=N [seed=]  a dim gradient with slow bands of light
//   sheen     w= h= frames=N                  a glass reflection sliding across
// Colours are "#RRGGBB" or a palette name. Sizes are game units.

#include "ArtFrames.h"
#include "RecipeLine.h"

class HudPainter {
public:
    static bool paints(const std::string& kind);
    static ArtFrames paint(const RecipeLine& line, double scale);

private:
    static ArtFrames plate(const RecipeLine& line, double scale);
    static ArtFrames gauge(const RecipeLine& line, double scale);
    static ArtFrames divider(const RecipeLine& line, double scale);
    static ArtFrames rim(const RecipeLine& line, double scale);
    static ArtFrames shade(const RecipeLine& line, double scale);
    static ArtFrames halo(const RecipeLine& line, double scale);
    static ArtFrames scanlines(const RecipeLine& line, double scale);
    static ArtFrames backdrop(const RecipeLine& line, double scale);
    static ArtFrames sheen(const RecipeLine& line, double scale);
};
