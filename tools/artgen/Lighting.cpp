/*
 * Turns a signed distance shape into shaded colour. The slope of the distance gives the outward
 * direction, and solid combines it with the depth inside the edge into a surface normal, which it
 * lights from the fixed direction.
 */
#include "Lighting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Smoothstep.h"

// atan2(-0.8, -0.6) is about -126.9, so the result is about 233.1; adding 360 keeps it positive.
double Lighting::degrees() { return std::atan2(dirY, dirX) * 180 / std::numbers::pi + 360; }

Lighting::Gradient Lighting::gradient(const std::function<double(double, double)>& shape, double x, double y) {
    double gx = shape(x + 0.5, y) - shape(x - 0.5, y), gy = shape(x, y + 0.5) - shape(x, y - 0.5);
    double len = std::hypot(gx, gy);
    // Where the distance has no slope, as at a circle's centre, there is no outward direction;
    // zero avoids dividing by nothing.
    if (len < 1e-9) return {0, 0};
    return {gx / len, gy / len};
}

Rgba Lighting::solid(const Rgba& base, Gradient g, double d, double radius, double rimPixels) {
    double s = 1 - std::min(1.0, -d / std::max(1.0, radius));  // 1 at the edge, 0 on the flat top
    s = std::sqrt(std::max(0.0, s * (2 - s)));                    // a round profile
    double nx = g.x * s, ny = g.y * s, nz = std::sqrt(std::max(0.0, 1 - s * s));
    double len = std::sqrt(dirX * dirX + dirY * dirY + dirZ * dirZ);
    double lambert = std::max(0.0, (nx * dirX + ny * dirY + nz * dirZ) / len);
    // The z part of the light reflected about the normal; the high power keeps the highlight
    // small.
    double shine = std::pow(std::max(0.0, 2 * lambert * nz - dirZ / len), 12);  // towards the viewer
    Rgba c = base.scaled(0.3 + 0.9 * lambert);
    c = Rgba::mix(c, {1, 1, 1, 1}, 0.25 * shine);
    return c.scaled(1 - 0.55 * smoothstep(-rimPixels, 0, d));
}
