/*
 * Paints light effects as transparent pictures, choosing the painter by the recipe's kind. The
 * glow and the spark are single washes whose colour and opacity depend on the distance from the
 * centre, and for the spark on the angle too. The explosion returns a list of frames, each on a
 * fresh canvas, driven by a time t from 0 to 1. Its noise and embers are set up once before the
 * loop, which keeps the motion continuous from frame to frame.
 */
#include "EffectPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Canvas.h"
#include "Noise.h"
#include "Palette.h"
#include "Sdf.h"
#include "ToolRandom.h"

namespace {

// Fire cooling: white, yellow, orange, red, then dark smoke.
Rgba heatColour(double heat) {
    const Rgba stops[] = {Palette::hex(0x2A2624), Palette::hex(0x8C2A12), Palette::hex(0xE8641E),
                          Palette::hex(0xFFC34D), Palette::hex(0xFFF6DA)};
    // Five stops make four spans. Heat 0.6 gives t = 2.4, so 40% of the way from stop 2 to stop 3.
    // At heat 1 the limit of 3 on i keeps stops[i + 1] inside the array.
    double t = std::clamp(heat, 0.0, 1.0) * 4;
    int i = std::min(3, static_cast<int>(t));
    return Rgba::mix(stops[i], stops[i + 1], t - i);
}

}  // namespace

ArtFrames EffectPainter::paint(const RecipeLine& line, double scale) {
    if (line.kind() == "glow") return glow(line, scale);
    if (line.kind() == "spark") return spark(line, scale);
    // Any kind other than glow and spark ends up here.
    return explosion(line, scale);
}

ArtFrames EffectPainter::glow(const RecipeLine& line, double scale) {
    int size = pixelsFor(line.number("size", 32, 2, 1000), scale);
    Rgba colour = Palette::named(line.text("colour", "flame"));
    double core = line.number("core", 0.35, 0, 1);
    line.finish();
    Canvas canvas(size, size);
    double c = size / 2.0, r = size / 2.0;
    canvas.wash([&](double x, double y) {
        double d = std::hypot(x - c, y - c) / r;
        if (d >= 1) return Rgba{0, 0, 0, 0};
        // The exponential alone would still be about 0.007 at the rim; the factor 1 - d * d takes
        // it to exactly zero there.
        double fall = std::exp(-d * d * 5) * (1 - d * d);
        double hot = core * std::exp(-d * d * 40);
        // The centre turns white with the core: the default 0.35 mixes in 70% white, and 0.5 or
        // more gives pure white.
        return Rgba::mix(colour, {1, 1, 1, 1}, std::min(1.0, hot * 2)).withAlpha(std::min(1.0, fall + hot));
    });
    return {canvas.toPixmap()};
}

ArtFrames EffectPainter::spark(const RecipeLine& line, double scale) {
    int size = pixelsFor(line.number("size", 24, 2, 1000), scale);
    Rgba colour = Palette::named(line.text("colour", "copper-light"));
    int rays = line.integer("rays", 4, 2, 8);
    unsigned seed = static_cast<unsigned>(line.integer("seed", 1, 0, 1 << 30));
    line.finish();
    Canvas canvas(size, size);
    ToolRandom random(seed);
    double c = size / 2.0, r = size / 2.0, turn = random.range(0, std::numbers::pi);
    canvas.wash([&](double x, double y) {
        double dx = x - c, dy = y - c, d = std::hypot(dx, dy) / r;
        if (d >= 1) return Rgba{0, 0, 0, 0};
        double angle = std::atan2(dy, dx) + turn;
        // The absolute cosine peaks "rays" times per turn and, for odd counts too, matches up
        // where atan2 wraps. The exponent falls from 40 at the centre to about 1.3 at the rim, so
        // the rays are sharp near the middle and widen in angle outwards.
        double ray = std::pow(std::fabs(std::cos(angle * rays / 2)), 40.0 / (1 + 30 * d));
        double v = ray * (1 - d) * (1 - d) + std::exp(-d * d * 60);
        return Rgba::mix(colour, {1, 1, 1, 1}, std::exp(-d * d * 30)).withAlpha(std::min(1.0, v));
    });
    return {canvas.toPixmap()};
}

ArtFrames EffectPainter::explosion(const RecipeLine& line, double scale) {
    int size = pixelsFor(line.number("size", 96, 4, 1000), scale);
    int count = line.integer("frames", 12, 2, 120);
    Rgba tint = Palette::named(line.text("colour", "#FFFFFF"));
    unsigned seed = static_cast<unsigned>(line.integer("seed", 1, 0, 1 << 30));
    line.finish();
    Noise noise(seed);
    ToolRandom random(seed);
    struct Ember { double angle, speed, length; };
    std::vector<Ember> embers(12);
    // Drawn once, so an ember keeps its direction in all frames. Speed and length are fractions of
    // R, and the streak is twice the length.
    for (Ember& e : embers) e = {random.range(0, 2 * std::numbers::pi), random.range(0.55, 1.0), random.range(0.04, 0.1)};

    ArtFrames frames;
    const double c = size / 2.0, R = size / 2.0 - 1;
    for (int f = 0; f < count; ++f) {
        // The minimum of 2 frames keeps the divisor above zero, and the last frame lands exactly
        // on t = 1.
        double t = static_cast<double>(f) / (count - 1);
        double grow = 1 - std::pow(1 - t, 3);  // fast out, slowing down
        double radius = R * (0.25 + 0.55 * grow);
        Canvas canvas(size, size);
        canvas.wash([&](double x, double y) {
            double dx = (x - c) / radius, dy = (y - c) / radius;
            double d = std::hypot(dx, dy);
            // Coordinates relative to the radius make the pattern swell with the fireball, while t
            // as the third axis makes it churn.
            double turbulence = noise.fbm(dx * 1.6, dy * 1.6, t * 2.5, 4);
            double body = 1 - d + 0.45 * turbulence;
            if (body <= 0) return Rgba{0, 0, 0, 0};
            // Cooling: with no turbulence the centre starts at 1.4, clamped to the hottest colour,
            // and ends at 0.21, near the dark stops.
            double heat = body * 1.4 * (1 - 0.85 * t) + 0.15 * turbulence;
            // The opacity reaches zero at t = 1, as does the embers' fade, so the last frame is
            // empty.
            double alpha = std::min(1.0, body * 3) * (1 - std::pow(t, 2.2));
            Rgba col = heatColour(heat);
            return Rgba{col.r * tint.r, col.g * tint.g, col.b * tint.b, alpha};
        });
        for (const Ember& e : embers) {  // streaks flying out, fading with the fire
            double reach = R * (0.2 + 0.8 * grow) * e.speed;
            Point2 tip{c + std::cos(e.angle) * reach, c + std::sin(e.angle) * reach};
            Point2 tailEnd{c + std::cos(e.angle) * (reach - R * e.length * 2), c + std::sin(e.angle) * (reach - R * e.length * 2)};
            double fade = 1 - t;
            // The floor of 0.8 pixels keeps streaks visible at small scales.
            canvas.fill([&](double x, double y) { return Sdf::segment(x, y, tailEnd, tip, std::max(0.8, scale * 0.6)); },
                        [&](double, double, double) { return heatColour(0.8).withAlpha(fade); }, Blend::add);
        }
        frames.push_back(canvas.toPixmap());
    }
    return frames;
}
