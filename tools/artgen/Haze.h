#pragma once
// A haze's faintest wisps, left clear. A window leaves out the clear parts of a large picture
// where it draws it (in squares of 32 pixels, each clear only to its last pixel), and a
// picture that moves redraws the frame only where it shows something: the faint fringe of a
// cloud or of a prop's dust, a few levels over the black of space, cost the frame a square
// wherever it reached. What is fainter than `clear` is left out, and the rest fades from it
// to its brightest (`top`), so the haze keeps its soft edge instead of a step at the cut.

#include <algorithm>

class Haze {
public:
    static double clearFaint(double alpha, double clear, double top) {
        if (clear <= 0 || top <= clear) return alpha;
        return std::max(0.0, alpha - clear) * top / (top - clear);
    }
};
