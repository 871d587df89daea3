/*
 * Paints a small solar system in layers: thin orbits, the star's glow added over them, then the
 * solid worlds on top. The worlds' places are drawn while the orbits are painted and kept in a
 * list, because the star has to come between the two.
 */
#include "SunPainter.h"

#include <cmath>
#include <numbers>

#include "Canvas.h"
#include "Lighting.h"
#include "Noise.h"
#include "Palette.h"
#include "Sdf.h"
#include "ToolRandom.h"

namespace {

// Shared by the drawn ellipse and the worlds' positions; a world sits on its line only while both
// use it.
constexpr double kTilt = 0.38;  // an orbit's height over its width

void paintStar(Canvas& canvas, double c, double R, const Rgba& colour, Noise& noise) {
    canvas.wash([&](double x, double y) {
        double dx = (x - c) / R, dy = (y - c) / R, r = std::hypot(dx, dy);
        double a = std::atan2(dy, dx);
        // The rays depend on direction alone, and going through cos and sin leaves no seam in
        // them.
        double rays = 0.5 + 0.5 * noise.fbm(std::cos(a) * 3, std::sin(a) * 3, 0.5, 3);
        // At r = 1 the corona is down to about 0.03, so R is roughly where the glow ends.
        double corona = std::exp(-r * r * 3.5) * (0.6 + 0.4 * rays) + 0.25 * std::exp(-r * 4) * rays;
        double core = std::exp(-r * r * 30);
        Rgba col = Rgba::mix(colour, {1, 1, 0.95, 1}, std::min(1.0, core * 1.5));
        return col.withAlpha(std::min(1.0, corona + core));
    }, Blend::add);
}

void paintOrbit(Canvas& canvas, double c, double radius, double scale) {
    // The half with y > c is stronger, which makes it look nearer.
    canvas.fill([&](double x, double y) { return Sdf::ring(Sdf::ellipse(x, y, c, c, radius, radius * kTilt), 0.45 * scale); },
                [&](double, double y, double) { return Palette::copperLight().withAlpha(y > c ? 0.6 : 0.35); });
}

void paintWorld(Canvas& canvas, double px, double py, double r, const Rgba& colour, double scale) {
    auto shape = [=](double x, double y) { return Sdf::circle(x, y, px, py, r); };
    canvas.fill(shape, [&](double x, double y, double d) {
        return Lighting::solid(colour, Lighting::gradient(shape, x, y), d, r, 0.5 * scale).withAlpha(1);
    });
}

}  // namespace

ArtFrames SunPainter::paint(const RecipeLine& line, double scale) {
    int size = pixelsFor(line.number("size", 64, 8, 600), scale);
    Rgba colour = Palette::named(line.text("colour", "flame"));
    double star = line.number("star", 0.45, 0.1, 1);
    int planets = line.integer("planets", 2, 0, 5);
    unsigned seed = static_cast<unsigned>(line.integer("seed", 1, 0, 1 << 30));
    line.finish();
    Canvas canvas(size, size);
    const double c = size / 2.0, R = size / 2.0 - 1;
    Noise noise(seed);
    ToolRandom random(seed);
    const unsigned worldColours[] = {0x9C8068, 0x4F8FBF, 0xD9A566, 0x8FB07A, 0xC9C2D0, 0xB0643A};
    struct World {
        double x, y, r;
        Rgba colour;
    };
    std::vector<World> worlds;
    for (int i = 0; i < planets; ++i) {
        // Two planets give orbits at 0.764 R and 0.908 R.
        double orbit = R * (0.62 + 0.36 * (i + 1) / (planets + 0.5));
        paintOrbit(canvas, c, orbit, scale);
        double a = random.range(0, 2 * std::numbers::pi);
        // Braces evaluate from left to right, so the size is drawn before the colour and a seed
        // repeats its picture.
        worlds.push_back({c + std::cos(a) * orbit, c + std::sin(a) * orbit * kTilt, R * random.range(0.06, 0.1),
                          Palette::hex(worldColours[random.below(6)])});
    }
    paintStar(canvas, c, R * star, colour, noise);
    for (const World& w : worlds) paintWorld(canvas, w.x, w.y, w.r, w.colour, scale);
    return {canvas.toPixmap()};
}
