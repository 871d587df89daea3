/*
 * Builds the music in one stereo buffer of doubles: four chords of pads laid end to end, then a
 * pass over half beats that drops in bells. Each voice adds onto what is already there, so levels
 * pile up freely until the final scaling. The buffer runs six seconds past the loop, and that tail
 * is folded back before scaling, so the peak is measured on the finished loop.
 */
#include "AmbientComposer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "LoopSeam.h"
#include "Oscillator.h"
#include "ToolRandom.h"

namespace {

constexpr double pi = std::numbers::pi;

double semitones(double hz, double steps) { return hz * std::pow(2.0, steps / 12.0); }

struct Mix {
    std::vector<double> samples;  // interleaved stereo
    int rate;
    // Frames past the buffer are dropped, so a voice may run over the end without a check of its
    // own.
    void add(std::size_t frame, double left, double right) {
        std::size_t i = frame * 2;
        if (i + 1 >= samples.size()) return;
        samples[i] += left;
        samples[i + 1] += right;
    }
};

// One sustained pad note: two saws a few cents apart, one per side, through a low-pass
// that breathes slowly, with long swells at both ends.
void pad(Mix& mix, double hz, double start, double length, double level) {
    // The fall starts at length and lasts swell, just as the next chord rises; the two smoothed
    // curves add up to 1, so the level holds through the change.
    const double swell = std::min(2.0, length / 3);
    Oscillator left(Oscillator::Wave::saw, 0.1), right(Oscillator::Wave::saw, 0.6);
    double lowL = 0, lowR = 0;
    std::size_t first = static_cast<std::size_t>(start * mix.rate);
    std::size_t count = static_cast<std::size_t>((length + swell) * mix.rate);
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / mix.rate;
        double env = std::min(1.0, t / swell) * std::clamp((length + swell - t) / swell, 0.0, 1.0);
        env = env * env * (3 - 2 * env);
        // The phase comes from the time in the piece, not in the note, so notes sounding together
        // breathe together, between 150 and 850 Hz.
        double cutoff = 500 + 350 * std::sin(2 * pi * 0.11 * (start + t));
        double a = 1 - std::exp(-2 * pi * cutoff / mix.rate);
        lowL += a * (left.next(semitones(hz, -0.05), mix.rate) - lowL);
        lowR += a * (right.next(semitones(hz, 0.05), mix.rate) - lowR);
        mix.add(first + i, lowL * env * level, lowR * env * level);
    }
}

// A bell: a sine with a slightly inharmonic overtone, struck and left to ring.
void bell(Mix& mix, double hz, double start, double pan, double level) {
    Oscillator base(Oscillator::Wave::sine), partial(Oscillator::Wave::sine);
    std::size_t first = static_cast<std::size_t>(start * mix.rate);
    std::size_t count = static_cast<std::size_t>(3.0 * mix.rate);
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / mix.rate;
        // After 3 seconds the decay is down to about 0.036, quiet enough to cut the note there.
        double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.9);
        double v = (base.next(hz, mix.rate) + 0.3 * std::exp(-t / 0.25) * partial.next(hz * 2.76, mix.rate)) * env * level;
        mix.add(first + i, v * (1 - pan) , v * pan);
    }
}

}  // namespace

std::vector<float> AmbientComposer::render(const SoundSpec& s, int rate) {
    const int chordRoots[] = {0, 8, 3, 10};  // i, VI, III, VII of the minor key
    const int chordTones[][3] = {{0, 3, 7}, {0, 4, 7}, {0, 4, 7}, {0, 4, 7}};
    const int pentatonic[] = {0, 3, 5, 7, 10, 12, 15};
    const double chordLength = s.duration / 4;
    const int frames = static_cast<int>(std::lround(s.duration * rate));

    // The longest overhang is a bell's 3 seconds or a pad's 2, so 6 spare seconds hold every tail.
    Mix mix{std::vector<double>(static_cast<std::size_t>(frames + 6 * rate) * 2, 0.0), rate};
    ToolRandom random(s.seed);
    for (int c = 0; c < 4; ++c) {
        double start = c * chordLength;
        // Roots more than 6 semitones up drop an octave to stay near the tonic: 8 becomes -4 and
        // 10 becomes -2.
        double chordRoot = semitones(s.root, chordRoots[c] > 6 ? chordRoots[c] - 12 : chordRoots[c]);
        for (int tone : chordTones[c]) pad(mix, semitones(chordRoot * 2, tone), start, chordLength, 0.16);
        pad(mix, chordRoot / 2, start, chordLength, 0.22);  // the bass
    }
    const double beat = 60.0 / s.tempo;
    // The small margin stops rounding in t from adding a slot at the loop's very end; 32 s at
    // tempo 60 gives 64 slots.
    for (double t = 0; t + 1e-9 < s.duration; t += beat / 2) {
        if (random.unit() >= s.bells * 0.35) continue;
        int step = pentatonic[random.below(7)];
        bell(mix, semitones(s.root * 4, step), t, random.range(0.2, 0.8), 0.12);
    }
    LoopSeam::wrapTail(mix.samples, frames, 2);
    return LoopSeam::normalise(mix.samples, s.volume, s.channels, 2);
}
