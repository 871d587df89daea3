#pragma once
// Renders an effect (click, hover, beep, laser, explosion, hum) from its SoundSpec:
// oscillator plus noise, a swept low-pass and a high-pass, an attack / decay / release
// envelope, an optional low thump, tremolo and vibrato. Loops get their pitches rounded
// to whole cycles per loop and their end cross-faded into their start.

#include <vector>

#include "SoundSpec.h"

class EffectSynth {
public:
    static std::vector<float> render(SoundSpec spec, int rate);  // interleaved frames
};
