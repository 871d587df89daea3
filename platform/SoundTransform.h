#pragma once
// Volume (0..1) and pan (-1 left .. 1 right) of a playing sound.

namespace platform {

struct SoundTransform {
    double volume = 1;
    double pan = 0;
};

}  // namespace platform
