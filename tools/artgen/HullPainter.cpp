#include "HullPainter.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Noise.h"
#include "Palette.h"
#include "Sdf.h"

namespace {

struct HullShape {
    double length, width, nose, span, wingPos, tail;
};

// Half the outline from tail to nose (y >= 0 side), then mirrored.
std::vector<Point2> outline(const HullShape& h, double cx, double cy) {
    double L = h.length, W = h.width, wx = (h.wingPos - 0.5) * L, wing = h.span * W;
    std::vector<Point2> half = {
        {-0.5 * L, 0.32 * W * h.tail},
        {-0.44 * L, 0.42 * W},
        {wx - 0.14 * L, 0.42 * W},
        {wx - 0.2 * L, 0.42 * W + wing},
        {wx - 0.06 * L, 0.42 * W + wing},
        {wx + 0.12 * L, 0.4 * W},
        {0.22 * L, 0.34 * W},
        {0.5 * L - (0.1 + 0.22 * h.nose) * L, 0.24 * W * (1 - 0.6 * h.nose)},
        {0.5 * L, 0.03 * W * (1 - h.nose)},
    };
    std::vector<Point2> points;
    for (const Point2& p : half) points.push_back({cx + p.x, cy - p.y});
    for (auto it = half.rbegin(); it != half.rend(); ++it) points.push_back({cx + it->x, cy + it->y});
    return points;
}

double smoothstep(double a, double b, double x) {
    double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace

ArtFrames HullPainter::paint(const RecipeLine& line, double scale) {
    HullShape h{line.number("length", 80, 8, 1000) * scale, line.number("width", 36, 4, 1000) * scale,
                line.number("nose", 0.5, 0, 1), line.number("span", 0.35, 0, 1.5), line.number("wingpos", 0.4, 0, 1),
                line.number("tail", 0.7, 0, 1)};
    Rgba plate = Palette::named(line.text("colour", "steel"));
    Rgba accent = Palette::named(line.text("accent", "copper"));
    int engines = line.integer("engines", 2, 1, 3);
    bool cockpit = line.flag("cockpit", true);
    unsigned seed = static_cast<unsigned>(line.integer("seed", 1, 0, 1 << 30));
    line.finish();

    int w = pixelsFor(h.length / scale + 16, scale), ht = pixelsFor((h.width * (0.84 + 2 * h.span)) / scale + 16, scale);
    Canvas canvas(w, ht);
    double cx = w / 2.0 + 3 * scale, cy = ht / 2.0;
    std::vector<Point2> points = outline(h, cx, cy);
    auto shape = [&](double x, double y) { return Sdf::polygon(x, y, points); };
    Noise noise(seed);
    const double bevel = std::max(3.0, h.width * 0.18), seam = std::max(6.0, h.length / 9);

    canvas.fill(shape, [&](double x, double y, double d) {
        double gx = shape(x + 0.5, y) - shape(x - 0.5, y), gy = shape(x, y + 0.5) - shape(x, y - 0.5);
        double len = std::max(1e-9, std::hypot(gx, gy));
        double facing = (-0.5 * gx - 0.85 * gy) / len;
        double edge = 1 - smoothstep(0, bevel, -d);
        double light = 0.78 + 0.4 * edge * facing + 0.22 * (1 - edge) * (cy - y) / (h.width * 0.5);
        Rgba c = plate.scaled(light * (1 + 0.06 * noise.fbm(x / (8 * scale), y / (8 * scale), 0.3, 3)));
        double u = (x - cx + h.length) / seam + 0.35 * noise.hash(static_cast<int>(std::floor((y - cy) / (seam * 0.7))), 3, 0);
        double seamLine = std::fabs(u - std::round(u)) * seam;
        if (-d > bevel * 0.8 && seamLine < 0.8 * scale / 2 + 0.5) c = c.scaled(0.72);
        if (std::fabs(y - cy) < h.width * 0.05 && -d > bevel * 0.5) c = Rgba::mix(c, accent, 0.75);
        c = c.scaled(1 - 0.45 * smoothstep(-1.5 * scale, 0, d));  // a dark rim keeps the outline readable
        return c.withAlpha(1);
    });
    if (cockpit) {
        double kx = cx + h.length * 0.24, rx = h.length * 0.1, ry = h.width * 0.11;
        canvas.fill([&](double x, double y) { return Sdf::ellipse(x, y, kx, cy, rx, ry); },
                    [&](double x, double y, double) {
                        double hl = std::exp(-(std::pow((x - kx + rx * 0.3) / (rx * 0.35), 2) + std::pow((y - cy + ry * 0.45) / (ry * 0.35), 2)));
                        return Rgba::mix(Palette::glass().scaled(0.55 + 0.3 * (cy + ry - y) / (2 * ry)), {1, 1, 1, 1}, 0.7 * hl);
                    });
    }
    for (int e = 0; e < engines; ++e) {  // glowing ports at the tail
        double spread = engines == 1 ? 0 : h.width * 0.22 * (2.0 * e / (engines - 1) - 1);
        double ex = cx - h.length * 0.5 + 1.5 * scale, ey = cy + spread, r = h.width * 0.09;
        canvas.fill([&](double x, double y) { return Sdf::circle(x, y, ex, ey, r * 3); },
                    [&](double x, double y, double) {
                        double k = std::exp(-std::pow(std::hypot(x - ex, y - ey) / (r * 1.4), 2));
                        return Rgba::mix(Palette::flame(), {1, 1, 0.9, 1}, k).withAlpha(k);
                    },
                    Blend::add);
    }
    return {canvas.toPixmap()};
}
