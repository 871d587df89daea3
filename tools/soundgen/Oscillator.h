#pragma once
// A band-limited oscillator (polyBLEP corrected square and saw), so swept tones do not
// alias into whistles. Header only: a few lines the effect and music synths both run per
// sample.

#include <cmath>
#include <numbers>
#include <string>

class Oscillator {
public:
    enum class Wave { sine, square, saw, triangle };

    static Wave waveNamed(const std::string& name) {
        if (name == "square") return Wave::square;
        if (name == "saw") return Wave::saw;
        if (name == "triangle") return Wave::triangle;
        return Wave::sine;
    }

    explicit Oscillator(Wave wave, double phase = 0) : wave_(wave), phase_(phase) {}

    // The next sample at frequency hz for a stream of rate samples per second.
    double next(double hz, double rate) {
        double dt = hz / rate;
        double t = phase_;
        double out = 0;
        switch (wave_) {
            case Wave::sine: out = std::sin(2 * std::numbers::pi * t); break;
            case Wave::saw: out = 2 * t - 1 - blep(t, dt); break;
            case Wave::square:
                out = (t < 0.5 ? 1.0 : -1.0) + blep(t, dt) - blep(std::fmod(t + 0.5, 1.0), dt);
                break;
            case Wave::triangle: out = 1 - 4 * std::fabs(t - 0.5); break;
        }
        phase_ += dt;
        phase_ -= std::floor(phase_);
        return out;
    }

private:
    static double blep(double t, double dt) {
        if (dt <= 0) return 0;
        if (t < dt) { t /= dt; return t + t - t * t - 1; }
        if (t > 1 - dt) { t = (t - 1) / dt; return t * t + t + t + 1; }
        return 0;
    }

    Wave wave_;
    double phase_;
};
