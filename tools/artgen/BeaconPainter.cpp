/*
 * Draws each frame from scratch: the steel fins, the diamond body over them, then the coloured
 * light added on top. Only the light's strength differs between frames.
 */
#include "BeaconPainter.h"

#include <cmath>
#include <numbers>

#include "Canvas.h"
#include "Lighting.h"
#include "Palette.h"
#include "Sdf.h"

ArtFrames BeaconPainter::paint(const RecipeLine& line, double scale) {
    int size = pixelsFor(line.number("size", 24, 4, 200), scale);
    int frames = line.integer("frames", 1, 1, 60);
    Rgba colour = Palette::named(line.text("colour", "flame"));
    line.finish();
    double c = size / 2.0, R = size / 2.0 - 1;
    auto fins = [=](double x, double y) {
        return std::min(Sdf::box(x, y, c, c, R * 0.62, R * 0.09, R * 0.04), Sdf::box(x, y, c, c, R * 0.09, R * 0.62, R * 0.04));
    };
    // The division by the root of two turns the diamond's sum into pixels of distance, which the
    // canvas needs for an even edge.
    auto body = [=](double x, double y) { return (std::fabs(x - c) + std::fabs(y - c) - R * 0.38) / std::sqrt(2.0); };
    ArtFrames out;
    for (int f = 0; f < frames; ++f) {
        Canvas canvas(size, size);
        for (const auto& shape : {std::function<double(double, double)>(fins), std::function<double(double, double)>(body)})
            canvas.fill(shape, [&](double x, double y, double d) {
                return Lighting::solid(Palette::steel(), Lighting::gradient(shape, x, y), d, R * 0.12, scale).withAlpha(1);
            });
        // One cosine turn over the frames, so the loop closes smoothly: four frames give 1, 0.675,
        // 0.35, 0.675.
        double pulse = frames == 1 ? 1 : 0.35 + 0.65 * (0.5 + 0.5 * std::cos(2 * std::numbers::pi * f / frames));
        canvas.wash([&](double x, double y) {
            double r = std::hypot(x - c, y - c) / R;
            // A tight core plus a fainter, wider halo; their sum can pass 1, hence the cap on
            // alpha below.
            double k = pulse * (std::exp(-r * r * 9) + 0.35 * std::exp(-r * r * 2.5));
            return Rgba::mix(colour, {1, 1, 1, 1}, std::exp(-r * r * 40)).withAlpha(std::min(1.0, k));
        }, Blend::add);
        out.push_back(canvas.toPixmap());
    }
    return out;
}
