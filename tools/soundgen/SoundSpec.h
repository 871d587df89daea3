#pragma once
// The parameters of one synthesized sound. A kind (click, hover, beep, laser, explosion,
// hum, music) fills in the defaults that make it sound like itself; every key of the
// recipe line may then override one of them, so a new sound is usually a kind plus a
// pitch, a length and a seed.

#include <string>

#include "RecipeLine.h"

struct SoundSpec {
    std::string kind;
    double duration = 0.1;     // seconds (for loops: the loop length)
    double volume = 0.8;       // peak level, 0..1
    int channels = 1;
    unsigned seed = 1;

    // The voice of an effect: an oscillator (sine, square, saw, triangle) swept from freq
    // to freq2 over sweep seconds, mixed with noise, filtered, under an envelope.
    std::string wave = "sine";
    double freq = 440, freq2 = 440, sweep = 0.1;
    double vibratoRate = 0, vibratoDepth = 0;   // Hz, fraction of the pitch
    double noise = 0;                           // 0 = pure tone, 1 = pure noise
    double noiseColour = 0;                     // 0 = white, 1 = brown (deep rumble)
    double lowpass = 18000, lowpass2 = 18000;   // cutoff sweeps over the whole sound
    double highpass = 20;
    double attack = 0.002, decay = 0, release = 0.01;  // decay 0: no exponential fall
    double thump = 0, thumpFreq = 55;           // a low sine punch under explosions
    double harmonics = 0;                       // octave and fifth layered on the tone
    double tremolo = 0, tremoloRate = 0;        // slow swell of the level (hums)
    bool loop = false;                          // seamless: the end flows into the start

    // The ambient music: a chord cycle of soft pads with sparse bell notes.
    double root = 110;     // Hz of the key's tonic
    double tempo = 60;     // beats per minute
    double bells = 0.5;    // how many bell notes, 0..1

    static SoundSpec fromRecipe(const RecipeLine& line);  // throws ToolError
};
