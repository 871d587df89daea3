#pragma once
// Writes the calm ambient music loop: a minor chord cycle (i, VI, III, VII) of slow,
// detuned pads over a soft bass, with sparse bell notes from the pentatonic scale. Notes
// that ring past the loop's end are folded onto its start, so the loop has no seam.

#include <vector>

#include "SoundSpec.h"

class AmbientComposer {
public:
    static std::vector<float> render(const SoundSpec& spec, int rate);  // interleaved stereo
};
