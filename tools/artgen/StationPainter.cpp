/*
 * Paints a station as a stack of solids. The style picks a builder, which returns the parts from
 * bottom to top; paintSolid then fills them in that order, opaque, so later parts hide the joints
 * of earlier ones. Lamps are added last as light. The builders work in fractions of R around the
 * centre c, so a style keeps its proportions at any size.
 */
#include "StationPainter.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "Canvas.h"
#include "Lighting.h"
#include "Noise.h"
#include "Palette.h"
#include "Sdf.h"

namespace {

using Shape = std::function<double(double, double)>;

// One layer of a station: a signed distance function and how to colour it. The shape is kept after
// its builder has returned, so its lambda must hold copies of the builder's values, or references
// to things that outlive the list. The colour is not read when panel is set.
struct Solid {
    Shape shape;
    Rgba colour;
    double radius;  // how far in the edge rounds over, pixels
    bool panel = false;
};

// The shape serves twice: as the outline to fill, and through its gradient as the direction in
// which the rounded edge leans for the lighting.
void paintSolid(Canvas& canvas, const Solid& s, double scale) {
    canvas.fill(s.shape, [&](double x, double y, double d) {
        if (s.panel) {  // glass cells: a grid of dark lines over a deep blue that shines where lit
            double cell = 4 * scale;
            // The grid is anchored to the canvas and not to the part, so the lines of two separate
            // panels fall on the same raster. At scale 1 the cells are 4 pixels wide with lines of
            // 0.6.
            bool line = std::fmod(std::fabs(x), cell) < 0.6 * scale || std::fmod(std::fabs(y), cell) < 0.6 * scale;
            Rgba glass = Rgba::mix(Palette::hex(0x1B2B4A), Palette::hex(0x4C6E9E), 0.5 + 0.5 * std::sin((x + y) * 0.02));
            return Lighting::solid(line ? glass.scaled(0.55) : glass, Lighting::gradient(s.shape, x, y), d, s.radius, scale).withAlpha(1);
        }
        return Lighting::solid(s.colour, Lighting::gradient(s.shape, x, y), d, s.radius, 1.2 * scale).withAlpha(1);
    });
}

// Turns the point back by the angle instead of turning the box. Rotation keeps lengths, so the
// result is still a true distance.
double rotatedBox(double x, double y, double cx, double cy, double angle, double hw, double hh, double r) {
    double c = std::cos(angle), s = std::sin(angle), dx = x - cx, dy = y - cy;
    return Sdf::box(dx * c + dy * s, -dx * s + dy * c, 0, 0, hw, hh, r);
}

// Builds ring, wheel and derelict from the same parts. Panels go first so that the ring covers
// their inner ends; the hub goes last and covers the point where the spokes meet.
std::vector<Solid> ringStyle(double c, double R, Rgba plate, Rgba accent, bool modules, bool broken, bool panels) {
    std::vector<Solid> parts;
    if (panels)
        parts.push_back({[=](double x, double y) { return std::min(Sdf::box(x, y, c - R * 0.95, c, R * 0.22, R * 0.1), Sdf::box(x, y, c + R * 0.95, c, R * 0.22, R * 0.1)); },
                         plate, R * 0.04, true});
    int spokes = broken ? 3 : 4;
    parts.push_back({[=](double x, double y) {
                         double d = 1e9;
                         for (int i = 0; i < spokes; ++i) {
                             // The step stays a quarter turn even with three spokes, so a broken
                             // station lacks the one at 315 degrees, beside the gap cut in its
                             // ring below.
                             double a = i * std::numbers::pi * 2 / 4 + std::numbers::pi / 4;
                             d = std::min(d, Sdf::segment(x, y, {c, c}, {c + std::cos(a) * R * 0.75, c + std::sin(a) * R * 0.75}, R * 0.05));
                         }
                         return d;
                     },
                     plate.scaled(0.85), R * 0.05});
    parts.push_back({[=](double x, double y) {
                         // The band runs from 0.64 R to 0.86 R; the spokes end on its middle line
                         // at 0.75 R.
                         double d = Sdf::ring(Sdf::circle(x, y, c, c, R * 0.75), R * 0.11);
                         // The max with a negated distance cuts the box out of the ring. The box's
                         // centre is 0.75 R from the hub, right on the band's middle line.
                         if (broken) d = std::max(d, -rotatedBox(x, y, c + R * 0.6, c - R * 0.45, 0.9, R * 0.2, R * 0.3, 0));
                         return d;
                     },
                     plate, R * 0.1});
    if (modules)
        parts.push_back({[=](double x, double y) {
                             double d = 1e9;
                             for (int i = 0; i < 3; ++i) {
                                 double a = i * std::numbers::pi * 2 / 3 - std::numbers::pi / 2;
                                 // Turned by a, the box has its short side along the radius and
                                 // its long side along the ring.
                                 d = std::min(d, rotatedBox(x, y, c + std::cos(a) * R * 0.75, c + std::sin(a) * R * 0.75, a, R * 0.12, R * 0.2, R * 0.04));
                             }
                             return d;
                         },
                         Rgba::mix(plate, accent, 0.35), R * 0.08});
    parts.push_back({[=](double x, double y) { return Sdf::circle(x, y, c, c, R * 0.26); }, Rgba::mix(plate, accent, 0.2), R * 0.22});
    return parts;
}

// The panels start 0.42 R from the centre and the upright arm reaches 0.45 R, so the two overlap a
// little and the arm, drawn later, covers the joint.
std::vector<Solid> spireStyle(double c, double R, Rgba plate, Rgba accent, bool panels) {
    std::vector<Solid> parts;
    if (panels)
        parts.push_back({[=](double x, double y) {
                             return std::min(Sdf::box(x, y, c, c - R * 0.7, R * 0.12, R * 0.28), Sdf::box(x, y, c, c + R * 0.7, R * 0.12, R * 0.28));
                         },
                         plate, R * 0.04, true});
    parts.push_back({[=](double x, double y) { return std::min(Sdf::box(x, y, c, c, R * 0.92, R * 0.07, R * 0.05), Sdf::box(x, y, c, c, R * 0.07, R * 0.45, R * 0.05)); },
                     plate.scaled(0.9), R * 0.06});
    parts.push_back({[=](double x, double y) {
                         return std::min(Sdf::box(x, y, c - R * 0.8, c, R * 0.14, R * 0.16, R * 0.05), Sdf::box(x, y, c + R * 0.8, c, R * 0.14, R * 0.16, R * 0.05));
                     },
                     Rgba::mix(plate, accent, 0.3), R * 0.1});
    parts.push_back({[=](double x, double y) { return Sdf::box(x, y, c, c, R * 0.24, R * 0.24, R * 0.1); }, plate, R * 0.18});
    return parts;
}

std::vector<Solid> dockStyle(double c, double R, Rgba plate, Rgba accent, bool panels) {
    std::vector<Solid> parts;
    if (panels)
        parts.push_back({[=](double x, double y) { return Sdf::box(x, y, c - R * 0.2, c - R * 0.55, R * 0.55, R * 0.14); }, plate, R * 0.04, true});
    parts.push_back({[=](double x, double y) {
                         double d = 1e9;
                         // The berths begin at 0.10 R below the centre line while the pier reaches
                         // 0.16 R; the pier, painted next, hides their roots.
                         for (int i = 0; i < 3; ++i) d = std::min(d, Sdf::box(x, y, c - R * 0.5 + i * R * 0.5, c + R * 0.32, R * 0.1, R * 0.22, R * 0.04));
                         return d;
                     },
                     plate.scaled(0.85), R * 0.06});
    parts.push_back({[=](double x, double y) { return Sdf::box(x, y, c, c, R * 0.95, R * 0.16, R * 0.06); }, plate, R * 0.12});
    parts.push_back({[=](double x, double y) { return Sdf::box(x, y, c + R * 0.55, c - R * 0.05, R * 0.2, R * 0.26, R * 0.1); }, Rgba::mix(plate, accent, 0.3), R * 0.16});
    return parts;
}

// The rock's shape holds noise by reference, so the caller's Noise must live until the parts have
// been painted.
std::vector<Solid> outpostStyle(double c, double R, Noise& noise) {
    std::vector<Solid> parts;
    parts.push_back({[=, &noise](double x, double y) {
                         double a = std::atan2(y - c, x - c);
                         // Sampling on a circle instead of by the raw angle closes the outline
                         // without a jump where atan2 passes from pi to -pi.
                         double wobble = 0.12 * noise.fbm(std::cos(a) * 1.5, std::sin(a) * 1.5, 0.7, 3);
                         return Sdf::circle(x, y, c, c, R * (0.82 + wobble));
                     },
                     Palette::hex(0x6E6258), R * 0.35});
    for (int i = 0; i < 3; ++i) {
        // Steps of 2.1 radians are close to a third of a turn. The radii grow from 0.16 R to 0.24
        // R, small enough that the domes do not touch.
        double a = i * 2.1 + 0.4, dx = std::cos(a) * R * 0.35, dy = std::sin(a) * R * 0.35, r = R * (0.16 + 0.04 * i);
        // Rounding over the full radius makes the circle read as a dome and not as a flat disc.
        parts.push_back({[=](double x, double y) { return Sdf::circle(x, y, c + dx, c + dy, r); }, Palette::glass().scaled(0.8), r});
    }
    return parts;
}

// Spreads lamps round the station, with hashes of the index nudging angle and distance, so a seed
// gives the same lamps again. A count of zero skips the loop and with it the division by count.
void paintLights(Canvas& canvas, double c, double R, int count, unsigned seed) {
    Noise pick(seed + 5);
    for (int i = 0; i < count; ++i) {
        double a = i * std::numbers::pi * 2 / count + 0.3 * pick.hash(i, 1, 2), rr = R * (0.62 + 0.25 * (pick.hash(i, 2, 3) + 1) / 2);
        // The floor of 0.8 pixels keeps lamps visible on small pictures, where R * 0.03 would be
        // less.
        double lx = c + std::cos(a) * rr, ly = c + std::sin(a) * rr, r = std::max(0.8, R * 0.03);
        // The glow has faded to about exp(-16) at four radii, so the edge of this disc cannot be
        // seen.
        canvas.fill([&](double x, double y) { return Sdf::circle(x, y, lx, ly, r * 4); },
                    [&](double x, double y, double) {
                        double k = std::exp(-std::pow(std::hypot(x - lx, y - ly) / r, 2));
                        return Rgba::mix(i % 3 == 0 ? Palette::fail() : Palette::glass(), {1, 1, 1, 1}, 0.5 * k).withAlpha(k);
                    },
                    Blend::add);
    }
}

}  // namespace

ArtFrames StationPainter::paint(const RecipeLine& line, double scale) {
    double sizeUnits = line.number("size", 60, 8, 600);
    std::string style = line.text("style", "ring");
    Rgba plate = Palette::named(line.text("colour", "steel"));
    Rgba accent = Palette::named(line.text("accent", "copper"));
    bool panels = line.flag("panels", true);
    int lights = line.integer("lights", 6, 0, 24);
    unsigned seed = static_cast<unsigned>(line.integer("seed", 1, 0, 1 << 30));
    line.finish();
    int size = pixelsFor(sizeUnits, scale);
    Canvas canvas(size, size);
    // Two pixels stay free between R and the edge of the canvas.
    double c = size / 2.0, R = size / 2.0 - 2;
    // Declared before parts because the outpost's shape refers to it.
    Noise noise(seed);
    std::vector<Solid> parts;
    if (style == "ring" || style == "wheel" || style == "derelict")
        parts = ringStyle(c, R, style == "derelict" ? plate.scaled(0.55) : plate, accent, style == "wheel", style == "derelict", panels && style != "derelict");
    else if (style == "spire") parts = spireStyle(c, R, plate, accent, panels);
    else if (style == "dock") parts = dockStyle(c, R, plate, accent, panels);
    else if (style == "outpost") parts = outpostStyle(c, R, noise);
    else line.fail("style must be ring, wheel, spire, dock, outpost or derelict");
    for (const Solid& s : parts) paintSolid(canvas, s, scale);
    if (style != "derelict") paintLights(canvas, c, R, lights, seed);
    return {canvas.toPixmap()};
}
