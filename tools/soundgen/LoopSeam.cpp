/*
 * Works on whole buffers after synthesis. Either joining step shortens or leaves a surplus tail
 * that must be gone before normalise, which scales by the peak of everything it is given.
 */
#include "LoopSeam.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The caller still has to cut the buffer to frames afterwards, and the surplus must not exceed
// frames.
void LoopSeam::crossFade(std::vector<double>& samples, int frames) {
    int fade = static_cast<int>(samples.size()) - frames;
    for (int i = 0; i < fade; ++i) {
        double t = (i + 0.5) / fade;
        // The first surplus sample follows the last loop sample, so starting the head almost
        // wholly from the surplus carries the wave across the repeat.
        samples[static_cast<std::size_t>(i)] = samples[static_cast<std::size_t>(i)] * std::sin(t * std::numbers::pi / 2) +
                                               samples[static_cast<std::size_t>(frames + i)] * std::cos(t * std::numbers::pi / 2);
    }
}

void LoopSeam::wrapTail(std::vector<double>& samples, int frames, int channels) {
    std::size_t loop = static_cast<std::size_t>(frames) * channels;
    // The modulo lets a tail longer than the loop wrap round more than once.
    for (std::size_t i = loop; i < samples.size(); ++i) samples[i % loop] += samples[i];
    samples.resize(loop);
}

std::vector<float> LoopSeam::normalise(const std::vector<double>& samples, double volume, int channels,
                                       int inputChannels) {
    double peak = 0;
    for (double v : samples) peak = std::max(peak, std::fabs(v));
    // Silence has no peak to scale to, so it stays silent instead of dividing by zero.
    double gain = peak > 0 ? volume / peak : 0;
    std::size_t frames = samples.size() / static_cast<std::size_t>(inputChannels);
    std::vector<float> out(frames * static_cast<std::size_t>(channels));
    for (std::size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            out[f * channels + c] = static_cast<float>(gain * samples[f * inputChannels + (c % inputChannels)]);
    return out;
}
