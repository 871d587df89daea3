#include "FramePainter.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"
#include "Sdf.h"
#include "Smoothstep.h"

// How much the edge at (x, y) faces the light (top left): -1 .. 1, from the shape's
// distance gradient, which points outwards.
double FramePainter::lightAt(const FrameStyle& s, double x, double y) {
    double gx = s.shape(x + 0.5, y) - s.shape(x - 0.5, y);
    double gy = s.shape(x, y + 0.5) - s.shape(x, y - 0.5);
    double len = std::hypot(gx, gy);
    if (len < 1e-9) return 0;
    double light = (-0.45 * gx - 0.89 * gy) / len;
    return s.sunken ? -light : light;
}

void FramePainter::draw(Canvas& canvas, const FrameStyle& s) {
    Noise grain(s.seed);
    const double span = std::max(1.0, s.bottom - s.top);
    // Body: gradient, bevel and grain.
    if (!s.clear) canvas.fill(s.shape, [&](double x, double y, double d) {
        double t = (y - s.top) / span;
        Rgba c = Rgba::mix(s.fillTop, s.fillBottom, t);
        double edge = 1 - smoothstep(0, s.bevel + s.borderWidth, -d);
        c = c.scaled(1 + 0.35 * edge * lightAt(s, x, y));
        c = c.scaled(1 + 0.03 * grain.value(x * 0.7, y * 0.7, 0.5));
        double glossy = s.gloss * (1 - smoothstep(0.0, 0.55, t));
        return Rgba::mix(c, {1, 1, 1, 1}, glossy).withAlpha(1);
    });
    // Inner glow (hover): light spilling inwards from the border.
    if (s.glow > 0)
        canvas.fill(s.shape, [&](double, double, double d) {
            double k = std::exp(-std::max(0.0, -d - s.borderWidth) / (s.bevel * 2.5));
            return s.borderLight.withAlpha(s.glow * k);
        });
    // Faint inner line, a border's width inside the border.
    if (s.innerLine > 0) {
        double inset = s.borderWidth * 2.2 + 1;
        canvas.fill([&](double x, double y) { return Sdf::ring(s.shape(x, y) + inset, 0.6); },
                    [&](double, double, double) { return s.border.withAlpha(s.innerLine); });
    }
    // The border: copper, lit from the top left.
    canvas.fill([&](double x, double y) { return Sdf::ring(s.shape(x, y) + s.borderWidth / 2, s.borderWidth / 2); },
                [&](double x, double y, double) {
                    double l = lightAt(s, x, y);
                    return l >= 0 ? Rgba::mix(s.border, s.borderLight, l) : Rgba::mix(s.border, s.borderDark, -l);
                });
    // Bright accents along the cut corners.
    if (s.corner)
        canvas.fill([&](double x, double y) {
                        double band = Sdf::ring(s.corner(x, y) + s.borderWidth * 2.2, s.borderWidth * 0.7);
                        return std::max(band, s.shape(x, y) + s.borderWidth * 0.5);
                    },
                    [&](double, double, double) { return s.borderLight; });
}
