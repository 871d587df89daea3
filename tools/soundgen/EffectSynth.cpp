/*
 * Computes an effect one frame at a time: tone and overtones, mixed with noise, go through the
 * low-pass and high-pass, then the envelope and tremolo, and the thump is added last. Oscillators,
 * filters and the brown noise carry state from frame to frame, so frames must be made in order. A
 * loop is rendered a little too long, and the surplus is blended into its head before the level is
 * set.
 */
#include "EffectSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "LoopSeam.h"
#include "Oscillator.h"
#include "ToolRandom.h"

namespace {

// One-pole low-pass: cheap, smooth, and stable for any cutoff below the Nyquist rate.
struct OnePole {
    double y = 0;
    double run(double x, double cutoff, double rate) {
        // Holding the cutoff to 0.45 of the sample rate keeps it below the Nyquist rate.
        double a = 1 - std::exp(-2 * std::numbers::pi * std::min(cutoff, rate * 0.45) / rate);
        y += a * (x - y);
        return y;
    }
};

// Zero stays zero, so an unused tremolo or vibrato stays off; other rates get at least one cycle.
// Over 2 s, 55 Hz is 110 cycles and is kept, while 0.3 Hz becomes 0.5 Hz.
double wholeCyclesPer(double hz, double seconds) {
    return hz <= 0 ? hz : std::max(1.0, std::round(hz * seconds)) / seconds;
}

double envelope(const SoundSpec& s, double t) {
    double level = s.attack > 0 ? std::min(1.0, t / s.attack) : 1.0;
    if (s.decay > 0 && t > s.attack) level *= std::exp(-(t - s.attack) / s.decay);
    // A loop skips the release, which would leave a dip at each repeat.
    if (!s.loop && s.release > 0 && t > s.duration - s.release) level *= std::max(0.0, (s.duration - t) / s.release);
    return level;
}

}  // namespace

std::vector<float> EffectSynth::render(SoundSpec s, int rate) {
    if (s.loop) {  // whole cycles per loop, so the seam is in phase
        s.freq = wholeCyclesPer(s.freq, s.duration);
        s.freq2 = wholeCyclesPer(s.freq2, s.duration);
        s.tremoloRate = wholeCyclesPer(s.tremoloRate, s.duration);
        s.vibratoRate = wholeCyclesPer(s.vibratoRate, s.duration);
    }
    const int frames = static_cast<int>(std::lround(s.duration * rate));
    // The surplus is a tenth of a second, or a quarter of the loop if that is shorter.
    const int fade = s.loop ? std::min(frames / 4, rate / 10) : 0;
    ToolRandom random(s.seed);
    Oscillator tone(Oscillator::waveNamed(s.wave)), octave(Oscillator::Wave::sine), twelfth(Oscillator::Wave::sine);
    Oscillator thump(Oscillator::Wave::sine);
    OnePole low1, low2, highCut;
    double brown = 0;

    std::vector<double> mono(static_cast<std::size_t>(frames + fade));
    for (int i = 0; i < frames + fade; ++i) {
        double t = static_cast<double>(i) / rate;
        double progress = std::min(1.0, t / s.sweep);
        // The sweep is even in pitch, not in Hz: from 1800 to 180 it passes about 569 halfway,
        // then holds freq2 once sweep is over.
        double hz = s.freq * std::pow(s.freq2 / s.freq, progress);
        hz *= 1 + s.vibratoDepth * std::sin(2 * std::numbers::pi * s.vibratoRate * t);
        double x = tone.next(hz, rate);
        x += s.harmonics * (0.5 * octave.next(hz * 2, rate) + 0.3 * twelfth.next(hz * 3, rate));
        double white = random.range(-1, 1);
        brown = brown * 0.985 + white * 0.015;
        double noise = (1 - s.noiseColour) * white + s.noiseColour * brown * 8;
        x = (1 - s.noise) * x + s.noise * noise;
        // In a loop's surplus frames the ratio is held at 1, so the cutoff stays at lowpass2.
        double cutoff = s.lowpass * std::pow(s.lowpass2 / s.lowpass, std::min(1.0, t / s.duration));
        x = low2.run(low1.run(x, cutoff, rate), cutoff, rate);
        // Subtracting the low-passed signal leaves the highs, which makes this a high-pass.
        x -= highCut.run(x, s.highpass, rate);
        x *= envelope(s, t) * (1 - s.tremolo * (0.5 + 0.5 * std::sin(2 * std::numbers::pi * s.tremoloRate * t)));
        // Added after the filters and envelope, so neither shapes it; its pitch drops from 2.5
        // times thumpFreq towards thumpFreq.
        if (s.thump > 0)
            x += s.thump * std::exp(-t / 0.18) * thump.next(s.thumpFreq * (1 + 1.5 * std::exp(-t / 0.05)), rate);
        mono[static_cast<std::size_t>(i)] = x;
    }
    if (s.loop) LoopSeam::crossFade(mono, frames);
    mono.resize(static_cast<std::size_t>(frames));
    return LoopSeam::normalise(mono, s.volume, s.channels);
}
