#pragma once
// A per-channel change of colour: each channel becomes channel · multiplier + offset,
// clamped to 0..255. Offsets are in channel units (-255..255).

namespace platform {

struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;
};

}  // namespace platform
