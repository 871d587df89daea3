/*
 * Draws a ring-shaped gate from above as one picture or a looping animation. Every frame gets a
 * new canvas and three layers: a swirling portal, a steel ring with pylons over it, and lights
 * added on top. All sizes are fractions of the radius R, so the layers stay fitted to one another.
 * The portal moves by a phase and the lights by the frame number, while the ring stands still.
 */
#include "GatePainter.h"

#include <cmath>
#include <numbers>

#include "Canvas.h"
#include "Lighting.h"
#include "Noise.h"
#include "Palette.h"
#include "Sdf.h"

namespace {

constexpr int kPylons = 8;

// The pylons are 45 degrees apart, and the extra pi / 8 turns them by half a step: the first
// stands at 22.5 degrees, so none lies on an axis.
double pylonAngle(int i) { return i * 2 * std::numbers::pi / kPylons + std::numbers::pi / 8; }

void paintPortal(Canvas& canvas, double c, double R, double phase, const Rgba& colour, Noise& noise) {
    canvas.wash([&](double x, double y) {
        double dx = x - c, dy = y - c, r = std::hypot(dx, dy) / (R * 0.7);
        if (r >= 1) return Rgba{0, 0, 0, 0};
        double a = std::atan2(dy, dx);
        // Three arms, bent into spirals by the 7 * r term. A full cycle of the phase turns them by
        // a third of a circle, where they look the same again.
        double arms = 0.5 + 0.5 * std::cos(3 * a + 7 * r - phase);
        // The noise is read at an angle turned by phase / 3, the same rate as the arms, so the
        // streaks travel with them.
        double swirl = 0.6 + 0.4 * noise.fbm(std::cos(a - phase / 3) * r * 2, std::sin(a - phase / 3) * r * 2, phase * 0.1, 3);
        double k = (1 - r * r) * (0.35 + 0.65 * arms * swirl);
        return Rgba::mix(colour, {1, 1, 1, 1}, std::exp(-r * r * 8)).withAlpha(std::min(1.0, k));
    }, Blend::add);
}

void paintRing(Canvas& canvas, double c, double R, double scale) {
    // The ring begins at about 0.71 R, just outside the portal's edge at 0.7 R.
    auto ring = [=](double x, double y) { return Sdf::ring(Sdf::circle(x, y, c, c, R * 0.78), R * 0.07); };
    canvas.fill(ring, [&](double x, double y, double d) {
        return Lighting::solid(Palette::steelDark(), Lighting::gradient(ring, x, y), d, R * 0.07, scale).withAlpha(1);
    });
    auto pylons = [=](double x, double y) {
        // Starts far larger than real distances, so the first pylon replaces it; the minimum then
        // joins all eight into one shape.
        double d = 1e9;
        for (int i = 0; i < kPylons; ++i) {
            double a = pylonAngle(i), px = c + std::cos(a) * R * 0.8, py = c + std::sin(a) * R * 0.8;
            // Turns the point into the pylon's own axes, lx along the radius and ly across it, so
            // one upright box serves for every direction and its long side points outwards.
            double ca = std::cos(a), sa = std::sin(a), lx = (x - px) * ca + (y - py) * sa, ly = -(x - px) * sa + (y - py) * ca;
            d = std::min(d, Sdf::box(lx, ly, 0, 0, R * 0.17, R * 0.08, R * 0.03));
        }
        return d;
    };
    canvas.fill(pylons, [&](double x, double y, double d) {
        return Lighting::solid(Palette::steel(), Lighting::gradient(pylons, x, y), d, R * 0.06, scale).withAlpha(1);
    });
}

void paintLights(Canvas& canvas, double c, double R, int frame, int frames, const Rgba& colour) {
    for (int i = 0; i < kPylons; ++i) {
        double a = pylonAngle(i), lx = c + std::cos(a) * R * 0.93, ly = c + std::sin(a) * R * 0.93, r = R * 0.04;
        // Light i peaks when frame / frames equals i / kPylons, so the brightness runs once around
        // per loop: with 8 frames, frame 2 is the peak of light 2.
        double chase = 0.5 + 0.5 * std::cos(2 * std::numbers::pi * (static_cast<double>(frame) / frames - static_cast<double>(i) / kPylons));
        canvas.fill([&](double x, double y) { return Sdf::circle(x, y, lx, ly, r * 4); },
                    [&](double x, double y, double) {
                        // The floor of 0.25 keeps lights dimly lit between peaks.
                        double k = std::exp(-std::pow(std::hypot(x - lx, y - ly) / r, 2)) * (0.25 + 0.75 * chase);
                        return Rgba::mix(colour, {1, 1, 1, 1}, 0.5 * k).withAlpha(k);
                    },
                    Blend::add);
    }
}

}  // namespace

ArtFrames GatePainter::paint(const RecipeLine& line, double scale) {
    int size = pixelsFor(line.number("size", 80, 8, 600), scale);
    int frames = line.integer("frames", 1, 1, 60);
    Rgba colour = Palette::named(line.text("colour", "glass"));
    unsigned seed = static_cast<unsigned>(line.integer("seed", 1, 0, 1 << 30));
    line.finish();
    Noise noise(seed);
    double c = size / 2.0, R = size / 2.0 - 2;
    ArtFrames out;
    for (int f = 0; f < frames; ++f) {
        Canvas canvas(size, size);
        // The phase stops one step short of 2 pi, so the arms don't repeat their first position at
        // the end of the loop.
        paintPortal(canvas, c, R, 2 * std::numbers::pi * f / frames, colour, noise);
        paintRing(canvas, c, R, scale);
        paintLights(canvas, c, R, f, frames, colour);
        out.push_back(canvas.toPixmap());
    }
    return out;
}
