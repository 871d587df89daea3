#pragma once
// Light and fire, drawn to be blended additively over the scene:
//   glow      size= [colour=] [core=0..1]             a soft round light
//   spark     size= [colour=] [rays=2..8] [seed=]      a star-like glint
//   explosion size= [frames=N] [colour=] [seed=]       N numbered frames: a fireball that
//             swells, cools through yellow and red to smoke, with flying embers

#include "ArtFrames.h"
#include "RecipeLine.h"

class EffectPainter {
public:
    static ArtFrames paint(const RecipeLine& line, double scale);

private:
    static ArtFrames glow(const RecipeLine& line, double scale);
    static ArtFrames spark(const RecipeLine& line, double scale);
    static ArtFrames explosion(const RecipeLine& line, double scale);
};
