/*
 * Paints the moving hazards of the map from one recipe line, giving one picture per frame. paint
 * picks a painter by the line's kind; the painter reads its options, calls finish after the last
 * of them, then draws each frame on a fresh canvas with functions that give a colour for a pixel.
 * Distances are mostly taken as fractions of R, so the look holds at other sizes. The black hole
 * and the storm step through a full circle, so their last frame leads back into the first.
 */
#include "HazardPainter.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "Canvas.h"
#include "Haze.h"
#include "Lighting.h"
#include "Noise.h"
#include "Palette.h"
#include "Sdf.h"
#include "ToolRandom.h"

namespace {

constexpr double TAU = 2 * std::numbers::pi;

}  // namespace

ArtFrames HazardPainter::paint(const RecipeLine& line, double scale) {
    const std::string& k = line.kind();
    if (k == "blackhole") return blackhole(line, scale);
    if (k == "storm") return storm(line, scale);
    if (k == "comet") return comet(line, scale);
    // Any other kind lands here without an error.
    return asteroids(line, scale);
}

ArtFrames HazardPainter::blackhole(const RecipeLine& line, double scale) {
    int size = pixelsFor(line.number("size", 96, 8, 400), scale);
    int frames = line.integer("frames", 8, 1, 60);
    line.finish();
    double c = size / 2.0, R = size / 2.0 - 1;
    Noise noise(71);
    ArtFrames out;
    for (int f = 0; f < frames; ++f) {
        double turn = TAU * f / frames;
        Canvas canvas(size, size);
        canvas.wash([&](double x, double y) {
            double dx = x - c, dy = y - c, r = std::hypot(dx, dy) / R;
            double a = std::atan2(dy, dx) + turn;
            // Sampling the noise at the cosine and sine of the angle avoids a seam where atan2
            // jumps from pi to -pi. Taking r * 5 off the angle winds the pattern into a spiral.
            double swirl = 0.5 + 0.5 * noise.fbm(std::cos(a - r * 5) * 2, std::sin(a - r * 5) * 2, r * 3, 3);
            // A soft band centred at 0.45 of the radius: full strength there, about 0.37 of it at
            // r = 0.65.
            double ring = std::exp(-std::pow((r - 0.45) / 0.2, 2)) * (0.45 + 0.75 * swirl);
            Rgba hot = Rgba::mix(Palette::hex(0x8A4FD0), Palette::hex(0xFFD6A0), std::exp(-std::pow((r - 0.42) / 0.08, 2)));
            return hot.withAlpha(std::min(1.0, ring * (r < 1 ? 1 : 0)));
        });
        // Drawn after the wash, so the core covers the glow inside it.
        canvas.fill([&](double x, double y) { return Sdf::circle(x, y, c, c, R * 0.24); },
                    [](double, double, double) { return Rgba{0, 0, 0, 1}; });
        out.push_back(canvas.toPixmap());
    }
    return out;
}

ArtFrames HazardPainter::storm(const RecipeLine& line, double scale) {
    int size = pixelsFor(line.number("size", 128, 8, 400), scale);
    int frames = line.integer("frames", 8, 1, 60);
    Rgba colour = Palette::named(line.text("colour", "glass"));
    unsigned seed = static_cast<unsigned>(line.integer("seed", 1, 0, 1 << 30));
    // A storm crackles with white sparks; a haze (the battle's drifting cloud) has none, since
    // a spark that stands still reads as a blurred white block.
    bool sparks = line.flag("sparks", true);
    // How faint a wisp is left clear (see Haze): a cloud drawn large over a battle.
    double clear = line.number("clear", 0, 0, 0.5);
    line.finish();
    double c = size / 2.0, R = size / 2.0 - 1;
    Noise noise(seed);
    ArtFrames out;
    for (int f = 0; f < frames; ++f) {
        // The noise is sampled from a point that goes once round a small circle, so the cloud
        // changes shape and still closes its loop.
        double t = std::sin(TAU * f / frames), u = std::cos(TAU * f / frames);
        Canvas canvas(size, size);
        canvas.wash([&](double x, double y) {
            double nx = (x - c) / R, ny = (y - c) / R, r = std::hypot(nx, ny);
            double cloud = 0.5 + 0.5 * noise.fbm(nx * 2.2 + t * 0.4, ny * 2.2 + u * 0.4, 0.7 * t, 4);
            double edge = std::max(0.0, 1 - r * r);
            // Squaring the cloud deepens its gaps before the cut. With clear = 0.2 an opacity of
            // 0.6 becomes 0.4 / 0.8 = 0.5, and 0.2 or less becomes 0.
            double k = Haze::clearFaint(std::min(1.0, edge * cloud * cloud * 1.3), clear, 1);
            // The sixth power leaves just the peaks: a noise value of 0.9 gives about 2.1 before
            // the edge fade, 0.5 gives 0.06.
            double bright = sparks ? std::pow(std::max(0.0, noise.value(nx * 6, ny * 6, u * 2)), 6) * 4 * edge : 0;
            return Rgba::mix(colour, {1, 1, 1, 1}, std::min(1.0, bright)).withAlpha(std::min(1.0, k + bright * 0.5));
        });
        out.push_back(canvas.toPixmap());
    }
    return out;
}

ArtFrames HazardPainter::comet(const RecipeLine& line, double scale) {
    int size = pixelsFor(line.number("size", 64, 8, 400), scale);
    int frames = line.integer("frames", 6, 1, 60);
    line.finish();
    double c = size / 2.0, R = size / 2.0 - 1, head = c + R * 0.5;
    Noise noise(23);
    ArtFrames out;
    for (int f = 0; f < frames; ++f) {
        double phase = TAU * f / frames;
        Canvas canvas(size, size);
        canvas.wash([&](double x, double y) {
            double along = (head - x) / (R * 1.4), across = (y - c) / R;
            // Ahead of the head the tail formula no longer holds: spread would shrink to zero near
            // along = -0.23 and widen again beyond it.
            if (along < -0.1) return Rgba{0, 0, 0, 0};
            double spread = 0.08 + along * 0.35;
            double flicker = 0.75 + 0.25 * noise.value(along * 6 - phase, across * 4, std::sin(phase));
            double k = std::exp(-across * across / (spread * spread)) * std::max(0.0, 1 - along) * flicker;
            return Rgba::mix(Palette::hex(0xBFE8FF), Palette::hex(0x4FB7C9), std::min(1.0, along)).withAlpha(std::min(1.0, k));
        });
        canvas.wash([&](double x, double y) {
            double d = std::hypot(x - head, y - c) / (R * 0.18);
            return Rgba{1, 1, 1, 1}.withAlpha(std::min(1.0, std::exp(-d * d)));
        }, Blend::add);
        out.push_back(canvas.toPixmap());
    }
    return out;
}

ArtFrames HazardPainter::asteroids(const RecipeLine& line, double scale) {
    int size = pixelsFor(line.number("size", 96, 8, 400), scale);
    int frames = line.integer("frames", 8, 1, 60);
    unsigned seed = static_cast<unsigned>(line.integer("seed", 1, 0, 1 << 30));
    line.finish();
    struct Rock {
        double x, y, r, spin, phase;
    };
    ToolRandom random(seed);
    std::vector<Rock> rocks;
    double c = size / 2.0, R = size / 2.0 - 2;
    for (int i = 0; i < 14; ++i) {
        // The square root spreads the rocks evenly over the disc's area: a draw of 0.25 gives half
        // the radius, and that inner circle holds a quarter of the area.
        double a = random.range(0, TAU), d = std::sqrt(random.unit()) * R * 0.8;
        rocks.push_back({c + std::cos(a) * d, c + std::sin(a) * d, random.range(0.05, 0.14) * R,
                         random.range(-1, 1), random.range(0, TAU)});
    }
    Noise noise(seed + 7);
    ArtFrames out;
    for (int f = 0; f < frames; ++f) {
        Canvas canvas(size, size);
        canvas.wash([&](double x, double y) {
            double d = std::hypot(x - c, y - c) / R;
            return Palette::hex(0x6E6258).withAlpha(std::min(1.0, 0.25 * std::exp(-d * d * 3)));
        });
        for (const Rock& k : rocks) {
            double turn = k.phase + k.spin * TAU * f / frames;
            std::function<double(double, double)> shape = [&, turn](double x, double y) {
                // Taking the turn off the angle makes the lumps rotate with the rock. The noise is
                // read round a circle, so the outline meets itself, and k.r as third coordinate
                // varies it between rocks.
                double a = std::atan2(y - k.y, x - k.x) - turn;
                double lumps = 1 + 0.25 * noise.value(std::cos(a) * 1.5, std::sin(a) * 1.5, k.r);
                return std::hypot(x - k.x, y - k.y) - k.r * lumps;
            };
            canvas.fill(shape, [&](double x, double y, double d) {
                return Lighting::solid(Palette::hex(0x8A7B6C), Lighting::gradient(shape, x, y), d, k.r * 0.5, scale).withAlpha(1);
            });
        }
        out.push_back(canvas.toPixmap());
    }
    return out;
}
