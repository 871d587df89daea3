#pragma once
// Finishing touches shared by the effect and music synths: joining a loop's end to its
// start, and setting the level.

#include <vector>

class LoopSeam {
public:
    // samples holds frames + extra frames; the extra tail is faded into the head
    // (equal-power), so playing frames over and over has no click. Mono.
    static void crossFade(std::vector<double>& samples, int frames);

    // The tail beyond frames (notes still ringing) is added onto the head: the loop's end
    // rings on into its start. Interleaved with the given channel count.
    static void wrapTail(std::vector<double>& samples, int frames, int channels);

    // Scales the peak to volume and returns float samples with the channel count
    // (a mono input is copied to every channel).
    static std::vector<float> normalise(const std::vector<double>& samples, double volume, int channels,
                                        int inputChannels = 1);
};
