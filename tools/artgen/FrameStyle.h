#pragma once
// The look of one framed interface element (panel, button, tick box, badge): a shape, a
// fill that darkens downwards, a bevel lit from the top left, a copper border, a faint
// inner line, bright accents on the cut corners, a touch of gloss and grain.

#include <functional>

#include "Rgba.h"

struct FrameStyle {
    std::function<double(double, double)> shape;  // signed distance, pixels
    std::function<double(double, double)> corner;  // distance to the cut corners' diagonals, or empty
    Rgba fillTop, fillBottom;
    Rgba border, borderLight, borderDark;
    double top = 0, bottom = 1;  // the picture's extent in y, for the gradients
    double borderWidth = 3;
    double bevel = 4;
    double innerLine = 0.35;  // opacity of the inner line
    double gloss = 0.07;
    double glow = 0;          // inner glow of the border (mouse over)
    bool sunken = false;      // light from below: an inset well (tick boxes)
    bool clear = false;       // no body: the rim alone, over whatever lies behind
    unsigned seed = 1;
};
