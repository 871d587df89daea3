/*
 * Small colour arithmetic that returns new values and leaves its operands alone; scaled and mix
 * can carry channels outside 0..1, and clamped is the step that brings them back.
 */
#pragma once
// A colour with straight (not premultiplied) alpha, channels 0..1.

#include <algorithm>

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;

    Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
    Rgba scaled(double k) const { return {r * k, g * k, b * k, a}; }  // brighter or darker
    Rgba clamped() const {
        return {std::clamp(r, 0.0, 1.0), std::clamp(g, 0.0, 1.0), std::clamp(b, 0.0, 1.0), std::clamp(a, 0.0, 1.0)};
    }
    static Rgba mix(const Rgba& x, const Rgba& y, double t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};
