/*
 * Paints the backdrop in two passes: an opaque wash of gas over dark space, then small stars added
 * on top as light. The wash has to come first because it sets the whole canvas. Both passes start
 * from the same seed, one through Noise and the other through ToolRandom.
 */
#include "SkyPainter.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Noise.h"
#include "Palette.h"
#include "Sdf.h"
#include "Smoothstep.h"
#include "ToolRandom.h"

ArtFrames SkyPainter::paint(const RecipeLine& line, double scale) {
    int w = pixelsFor(line.number("w", 960, 8, 4000), scale), h = pixelsFor(line.number("h", 600, 8, 4000), scale);
    Rgba colour = Palette::named(line.text("colour", "#3A4C7A"));
    Rgba colour2 = Palette::named(line.text("colour2", "#7A3A5C"));
    double nebula = line.number("nebula", 0.6, 0, 1);
    int stars = line.integer("stars", 900, 0, 20000);
    unsigned seed = static_cast<unsigned>(line.integer("seed", 1, 0, 1 << 30));
    line.finish();
    Canvas canvas(w, h);
    Noise noise(seed);
    const double unit = 320 * scale;  // the nebula's scale: a few clouds across the screen
    canvas.wash([&](double x, double y) {
        double u = x / unit, v = y / unit;
        // The third coordinate and the offsets take cloud, dust and tint from different parts of
        // one noise field, so their patterns do not line up.
        double cloud = noise.fbm(u, v, 0.5, 5) * 0.5 + 0.5;
        double dustLanes = smoothstep(0.35, 0.6, noise.fbm(u * 2.2 + 7, v * 2.2, 1.5, 4) * 0.5 + 0.5);
        double k = nebula * smoothstep(0.3, 0.9, cloud) * (0.4 + 0.6 * dustLanes);
        Rgba gas = Rgba::mix(colour, colour2, smoothstep(0.3, 0.8, noise.fbm(u * 0.7 + 3, v * 0.7, 2.5, 3) * 0.5 + 0.5));
        Rgba base = Rgba::mix(Palette::space(), Palette::hex(0x141A2A), y / h * 0.6 + 0.2);
        return Rgba::mix(base, gas.scaled(0.8), k).withAlpha(1);
    });
    ToolRandom random(seed);
    for (int i = 0; i < stars; ++i) {
        double sx = random.range(0, w), sy = random.range(0, h);
        // A draw of 0.5 becomes 0.125, giving a radius of about 0.46 * scale.
        double bright = std::pow(random.unit(), 3);  // most stars are faint
        double r = (0.35 + 0.9 * bright) * scale;
        Rgba tint = Rgba::mix(Palette::hex(0xBFD4FF), Palette::hex(0xFFE2B8), random.unit());
        // Only the star's own square is visited, which keeps thousands of stars cheap. At four
        // radii the glow is below 0.003, so the cut does not show.
        canvas.fillIn(sx - 4 * r, sy - 4 * r, sx + 4 * r, sy + 4 * r, [&](double x, double y) { return Sdf::circle(x, y, sx, sy, 4 * r); },
                      [&](double x, double y, double) {
                          double d = std::hypot(x - sx, y - sy) / r;
                          double k = (0.25 + 0.75 * bright) * (std::exp(-d * d) + 0.15 * bright * std::exp(-d));
                          return tint.withAlpha(std::min(1.0, k));
                      },
                      Blend::add);
    }
    return {canvas.toPixmap()};
}
