/*
 * Draws the strip of light that stands for a lane, and frame sets of a small ship and of a bobbing
 * arrow. The public entry picks a painter by the line's kind, and a kind that is neither lane nor
 * trader falls through to the arrow. Each painter reads its keys and closes the line with finish
 * before it draws anything. Bodies are signed distance functions passed to a shared helper that
 * lights them, while glows are washes whose alpha is worked out per pixel.
 */
#include "LanePainter.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "Canvas.h"
#include "Lighting.h"
#include "Palette.h"
#include "Sdf.h"

namespace {

using Shape = std::function<double(double, double)>;

// The shape is evaluated again around each pixel to find its slope, so it must be a pure function
// of x and y. Passing scale as the rim width makes the dark rim one game unit wide, and alpha is
// set to 1 whatever the shading did to it.
void solid(Canvas& canvas, const Shape& shape, const Rgba& colour, double round, double scale) {
    canvas.fill(shape, [&](double x, double y, double d) {
        return Lighting::solid(colour, Lighting::gradient(shape, x, y), d, round, scale).withAlpha(1);
    });
}

}  // namespace

ArtFrames LanePainter::paint(const RecipeLine& line, double scale) {
    const std::string& k = line.kind();
    if (k == "lane") return lane(line, scale);
    if (k == "trader") return trader(line, scale);
    return arrow(line, scale);
}

ArtFrames LanePainter::lane(const RecipeLine& line, double scale) {
    int w = pixelsFor(line.number("length", 128, 8, 1000), scale);
    int h = pixelsFor(line.number("height", 12, 2, 100), scale);
    std::string style = line.text("style", "safe");
    line.finish();
    // Checked by hand because the colour choice below would paint an unknown style as a safe lane.
    if (style != "safe" && style != "danger" && style != "broken") line.fail("style must be safe, danger or broken");
    Rgba colour = style == "danger" ? Palette::fail() : style == "broken" ? Palette::disabled() : Palette::glass();
    double strength = style == "broken" ? 0.55 : 0.8;
    double c = h / 2.0;
    double dash = h * 2.5;
    Canvas canvas(w, h);
    canvas.wash([&](double x, double y) {
        // 0 on the centre line, 1 at the top and bottom edges.
        double across = std::fabs(y - c) / c;
        double ends = std::min(1.0, std::min(x, w - x) / (h * 1.5));  // fades into the planets
        // A wide faint band plus a narrow core. On the centre line they add up to 1.6, which times
        // 0.8 is 1.28, hence the cap at 1 below; halfway to the edge about 0.11 is left.
        double k = strength * ends * (std::exp(-across * across * 6) * 0.6 + std::exp(-across * across * 40));
        // With h = 12 the pattern repeats every 30 pixels: 16.5 at full strength, then 13.5 at 15
        // percent.
        if (style == "broken" && std::fmod(x, dash) > dash * 0.55) k *= 0.15;
        // Swings between full and half strength once per dash length, starting full at x = 0.
        if (style == "danger") k *= 0.75 + 0.25 * std::cos(x / dash * 2 * std::numbers::pi);
        return Rgba::mix(colour, {1, 1, 1, 1}, std::exp(-across * across * 60) * 0.6).withAlpha(std::min(1.0, k));
    });
    return {canvas.toPixmap()};
}

ArtFrames LanePainter::trader(const RecipeLine& line, double scale) {
    int size = pixelsFor(line.number("size", 10, 4, 100), scale);
    int frames = line.integer("frames", 4, 1, 16);
    line.finish();
    // Frames take these in turn, so a fifth frame has the first colour again.
    const Rgba hulls[] = {Palette::steel(), Palette::copper(), Palette::hex(0x9FB08A), Palette::hex(0xB8A7C8)};
    double c = size / 2.0, r = size / 2.0 - 1;
    ArtFrames out;
    for (int f = 0; f < frames; ++f) {
        Canvas canvas(size, size);
        Shape body = [=](double x, double y) {
            return Sdf::polygon(x, y, {{c + r, c}, {c - r * 0.3, c - r * 0.55}, {c - r * 0.9, c - r * 0.4},
                                       {c - r * 0.9, c + r * 0.4}, {c - r * 0.3, c + r * 0.55}});
        };
        solid(canvas, body, hulls[f % 4], r * 0.2, scale);
        // The exhaust glow is centred just behind the tail and added after the hull, so it also
        // brightens the hull's rear.
        canvas.wash([&](double x, double y) {
            double d = std::hypot((x - (c - r * 0.95)) / (r * 0.35), (y - c) / (r * 0.3));
            return Palette::flame().withAlpha(std::min(1.0, std::exp(-d * d * 2)));
        }, Blend::add);
        out.push_back(canvas.toPixmap());
    }
    return out;
}

ArtFrames LanePainter::arrow(const RecipeLine& line, double scale) {
    int size = pixelsFor(line.number("size", 32, 8, 200), scale);
    int frames = line.integer("frames", 8, 1, 32);
    Rgba colour = Palette::named(line.text("colour", "flame"));
    line.finish();
    double c = size / 2.0, r = size / 2.0 - 2;
    ArtFrames out;
    for (int f = 0; f < frames; ++f) {
        // One whole sine wave over the set, so the last frame leads back into the first without a
        // jump. With 8 frames, frame 2 is the lowest and frame 6 the highest, as y grows
        // downwards.
        double bob = r * 0.18 * std::sin(2 * std::numbers::pi * f / frames);
        double tip = c + r * 0.7 + bob, top = c - r * 0.75 + bob;
        Shape head = [=](double x, double y) {
            return Sdf::polygon(x, y, {{c, tip}, {c - r * 0.6, tip - r * 0.75}, {c + r * 0.6, tip - r * 0.75}});
        };
        // The shaft ends at 0.6 r above the tip while the head's base lies at 0.75 r, so they
        // overlap. The head is painted second and covers the joint.
        Shape shaft = [=](double x, double y) { return Sdf::box(x, y, c, (top + tip - r * 0.6) / 2, r * 0.2, (tip - r * 0.6 - top) / 2, r * 0.05); };
        Canvas canvas(size, size);
        canvas.wash([&](double x, double y) {
            double d = std::hypot(x - c, y - (c + bob)) / r;
            return colour.withAlpha(std::min(1.0, 0.35 * std::exp(-d * d * 3)));
        });
        solid(canvas, shaft, colour, r * 0.1, scale);
        solid(canvas, head, colour, r * 0.15, scale);
        out.push_back(canvas.toPixmap());
    }
    return out;
}
