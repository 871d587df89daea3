#pragma once
// The painters' smooth step: 0 up to a, 1 from b on, and an S-curve between.

#include <algorithm>

inline double smoothstep(double a, double b, double x) {
    double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}
