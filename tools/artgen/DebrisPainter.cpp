/*
 * Builds a square picture in layers, later ones covering earlier ones: a noisy haze, an optional
 * striped plate, then a loop of lumpy rocks. The recipe's seed feeds both Noise, which bends
 * outlines and mottles colours, and ToolRandom, which places and sizes the rocks. A shape is a
 * signed distance function, negative inside, and is used twice: to fill and to derive the lighting
 * gradient.
 */
#include "DebrisPainter.h"

#include <cmath>
#include <numbers>

#include "Canvas.h"
#include "Lighting.h"
#include "Noise.h"
#include "Palette.h"
#include "Sdf.h"
#include "ToolRandom.h"

ArtFrames DebrisPainter::paint(const RecipeLine& line, double scale) {
    int size = pixelsFor(line.number("size", 40, 4, 400), scale);
    int rocks = line.integer("rocks", 6, 0, 40);
    bool wreck = line.flag("wreck", false);
    double dust = line.number("dust", 0.4, 0, 1);
    Rgba rock = Palette::named(line.text("colour", "#6E6258"));
    unsigned seed = static_cast<unsigned>(line.integer("seed", 1, 0, 1 << 30));
    line.finish();
    Canvas canvas(size, size);
    const double c = size / 2.0, R = size / 2.0 - 1;
    Noise noise(seed);
    ToolRandom random(seed);
    if (dust > 0)
        canvas.wash([&](double x, double y) {
            double r = std::hypot(x - c, y - c) / R;
            // The haze thins as 1 - r * r, so half way out it keeps 0.75 of its strength. Beyond R
            // the term turns negative, and the clamp keeps the corners empty.
            double k = dust * 0.5 * std::max(0.0, 1 - r * r) * (0.5 + 0.5 * noise.fbm((x - c) / R * 2, (y - c) / R * 2, 3, 4));
            return Palette::hex(0x9A90A8).withAlpha(std::max(0.0, k));
        });
    if (wreck) {
        std::vector<Point2> plate = {{c - R * 0.5, c - R * 0.1}, {c + R * 0.1, c - R * 0.35}, {c + R * 0.45, c - R * 0.05},
                                     {c + R * 0.2, c + R * 0.05}, {c + R * 0.3, c + R * 0.3}, {c - R * 0.3, c + R * 0.2}};
        auto shape = [&](double x, double y) { return Sdf::polygon(x, y, plate); };
        canvas.fill(shape, [&](double x, double y, double d) {
            // Plating stripes 3 * scale pixels wide alternate between full and 0.85 brightness. At
            // scale 1, a point 4 pixels from the centre gives 1.33 and falls in a dark one.
            Rgba base = Palette::steelDark().scaled(std::fmod(std::fabs(x - c) / (3 * scale), 2.0) < 1 ? 1.0 : 0.85);
            return Lighting::solid(base, Lighting::gradient(shape, x, y), d, R * 0.08, scale).withAlpha(1);
        });
    }
    for (int i = 0; i < rocks; ++i) {
        // The square root spreads rocks evenly over the disc's area; a plain random distance would
        // crowd them at the centre. The order of the draws decides the picture for a given seed.
        double a = random.range(0, 2 * std::numbers::pi), dist = std::sqrt(random.unit()) * R * 0.7;
        // Rocks shrink outwards: at the greatest distance, 0.7 R, the factor is 0.65.
        double rx = c + std::cos(a) * dist, ry = c + std::sin(a) * dist, rr = R * random.range(0.08, 0.22) * (1 - dist / R * 0.5);
        double phase = random.range(0, 10);
        auto shape = [&, rx, ry, rr, phase](double x, double y) {
            // The noise is sampled around a circle through cos and sin of the angle, so the
            // outline closes without a step where atan2 jumps from pi to -pi. The phase gives each
            // rock its own stretch of noise.
            double t = std::atan2(y - ry, x - rx);
            return Sdf::circle(x, y, rx, ry, rr * (1 + 0.25 * noise.value(std::cos(t) * 1.8 + phase, std::sin(t) * 1.8, phase)));
        };
        // The box must hold the bulges as well: 1.4 rr is enough for noise values up to 1.6, since
        // the radius grows by 0.25 of the noise.
        canvas.fillIn(rx - rr * 1.4, ry - rr * 1.4, rx + rr * 1.4, ry + rr * 1.4, shape, [&](double x, double y, double d) {
            Rgba base = rock.scaled(1 + 0.15 * noise.fbm(x / (2 * scale), y / (2 * scale), phase, 3));
            return Lighting::solid(base, Lighting::gradient(shape, x, y), d, rr * 0.8, scale).withAlpha(1);
        });
    }
    return {canvas.toPixmap()};
}
