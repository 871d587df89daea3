/*
 * Paints a planet from a recipe line. The keys are read first, then radius, halo and ring settle
 * the canvas size. The layers go down in a fixed order: far half of the ring, opaque disc, added
 * halo, near half of the ring, so that the ring seems to pass round the planet. A disc pixel is
 * taken as a point on a sphere; noise gives it a height, the ramp a colour, and light, glint,
 * cracks, towns, clouds and air then change that colour in turn. One seed drives both the noise
 * and the craters.
 */
#include "PlanetPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Canvas.h"
#include "Lighting.h"
#include "Noise.h"
#include "Palette.h"
#include "Smoothstep.h"
#include "ToolRandom.h"

namespace {

struct Ramp {
    std::array<unsigned, 4> colours;  // low to high
    Rgba air;
    // Takes the height from wavy stripes along ny instead of from plain fractal noise.
    bool bands = false;
    // Lets ground with a height below 0.55 glint like water.
    bool glossy = false;
};

// The chain ends in line.fail with no value to return after it, so fail must not come back.
Ramp rampFor(const std::string& type, const RecipeLine& line) {
    if (type == "rocky") return {{0x3B3634, 0x6A5A4E, 0x9C8068, 0xC9B49C}, Palette::hex(0x9FB8D8)};
    if (type == "desert") return {{0x7A4A2C, 0xB5773F, 0xD9A566, 0xF0D29A}, Palette::hex(0xF2C58C)};
    if (type == "ice") return {{0x5C7390, 0x9DB4CC, 0xD5E3EE, 0xFFFFFF}, Palette::hex(0xBFE3FF)};
    if (type == "lava") return {{0x1A1210, 0x3A211A, 0xC0401A, 0xFFB347}, Palette::hex(0xFF7A3D)};
    if (type == "ocean") return {{0x0E2F5A, 0x1D5C8C, 0x3F7F4A, 0xC9B98C}, Palette::hex(0x7FC4FF), false, true};
    if (type == "gas") return {{0x6B4A3A, 0xA97F5E, 0xD9B78F, 0xF2E2C4}, Palette::hex(0xE8C9A0), true};
    if (type == "dead") return {{0x2E2B29, 0x4F4A45, 0x77706A, 0xA39B93}, Palette::hex(0x8A8A90)};
    if (type == "barren") return {{0x3A1E14, 0x7A3B22, 0xB0643A, 0xD9A07A}, Palette::hex(0xE0A070)};
    if (type == "toxic") return {{0x2F3A12, 0x6E7A22, 0xB5B545, 0xE0E08A}, Palette::hex(0xC8E060)};
    if (type == "jungle") return {{0x0E2A40, 0x1E5A28, 0x4C8A3A, 0xA8B86A}, Palette::hex(0x8FD0FF), false, true};
    if (type == "frozen") return {{0x3A4250, 0x6A7888, 0x9FB0C0, 0xDDE6EE}, Palette::hex(0xB0C8E0)};
    line.fail("type must be rocky, desert, ice, lava, ocean, gas, dead, barren, toxic, jungle or frozen");
}

// Three blends join the four colours. A height of 0.5 becomes 1.5, so i is 1 and the result lies
// halfway between colours 1 and 2. At 1.0 the min holds i at 2 with a fraction of 1, which gives
// the last colour without reading past the array.
Rgba rampAt(const Ramp& r, double t) {
    t = std::clamp(t, 0.0, 1.0) * 3;
    int i = std::min(2, static_cast<int>(t));
    return Rgba::mix(Palette::hex(r.colours[static_cast<std::size_t>(i)]), Palette::hex(r.colours[static_cast<std::size_t>(i) + 1]), t - i);
}

struct Crater {
    double x, y, r;  // on the unit disc of the planet's face
};

std::vector<Crater> cratersFor(int count, unsigned seed) {
    ToolRandom random(seed * 31 + 7);
    std::vector<Crater> out;
    for (int i = 0; i < count; ++i) {
        // The square root spreads craters evenly over the disc's area; without it they would crowd
        // the middle. The factor 0.85 keeps their centres off the planet's edge.
        double a = random.range(0, 6.2831853), d = std::sqrt(random.unit()) * 0.85;
        out.push_back({std::cos(a) * d, std::sin(a) * d, random.range(0.04, 0.16)});
    }
    return out;
}

// How a crater field changes the ground at (nx, ny): each bowl is shadowed on the side
// towards the light and lit on the far side, whose rim catches the light.
double craterShade(const std::vector<Crater>& craters, double nx, double ny, double lx, double ly) {
    double k = 1, ll = std::hypot(lx, ly);
    for (const Crater& c : craters) {
        double dx = nx - c.x, dy = ny - c.y, d = std::hypot(dx, dy) / c.r;
        // At 1.3 radii the rim term has dropped to about 0.013, so stopping here leaves no visible
        // step.
        if (d > 1.3) continue;
        // The small constant keeps the division finite at the crater's very centre.
        double toward = (dx * lx + dy * ly) / (std::hypot(dx, dy) * ll + 1e-9);  // 1 on the side facing the light
        // Halfway out, the side towards the light is multiplied by 1 - 0.42 * 0.75 = 0.685, while
        // on the far side the two terms cancel to 1. Overlapping craters multiply together.
        if (d < 1) k *= 1 - (0.12 + 0.3 * std::max(0.0, toward)) * (1 - d * d) + 0.18 * std::max(0.0, -toward) * d;
        double rim = std::exp(-std::pow((d - 1.05) / 0.12, 2));
        k *= 1 + 0.22 * rim * std::max(0.0, -toward) - 0.12 * rim * std::max(0.0, toward);
    }
    return k;
}

}  // namespace

ArtFrames PlanetPainter::paint(const RecipeLine& line, double scale) {
    double radiusUnits = line.number("size", 48, 4, 1000) / 2;
    std::string type = line.text("type", "rocky");
    double lightAngle = line.number("light", Lighting::degrees(), -360, 360) * std::numbers::pi / 180;
    double atmosphere = line.number("atmosphere", 0.6, 0, 1);
    int craterCount = line.integer("craters", 0, 0, 40);
    double clouds = line.number("clouds", 0, 0, 1);
    bool cityLights = line.flag("lights", false);
    bool cracks = line.flag("cracks", false);
    bool ring = line.flag("ring", false);
    double frameUnits = line.number("frame", 0, 0, 2000);
    unsigned seed = static_cast<unsigned>(line.integer("seed", 1, 0, 1 << 30));
    Ramp ramp = rampFor(type, line);
    if (line.has("air")) ramp.air = Palette::named(line.text("air", ""));
    line.finish();

    const double R = radiusUnits * scale;
    // With R = 24, scale 1 and atmosphere 0.6 this is 1.728 + 1 = 2.728 pixels.
    const double halo = R * 0.12 * atmosphere + scale;  // and a unit to spare
    const double extent = ring ? R * 1.9 : R + halo;
    // pixelsFor is given units, so the extent in pixels is divided by scale first. A frame changes
    // the canvas only; R stays as size set it.
    const int size = pixelsFor(frameUnits > 0 ? frameUnits : 2 * extent / scale + 2, scale);
    Canvas canvas(size, size);
    const double c = size / 2.0;
    // 0.8 and 0.6 make the light a unit vector (0.64 + 0.36 = 1), which the dot product below and
    // the mirror formula of the glint both need.
    const double lx = std::cos(lightAngle) * 0.8, ly = std::sin(lightAngle) * 0.8, lz = 0.6;
    Noise noise(seed);
    const double tilt = 0.32;  // the ring's ellipse: its height over its width
    const std::vector<Crater> craters = cratersFor(craterCount, seed);

    auto ringAt = [&](double x, double y, bool front) {  // distance to the ring band, one half only
        double nx = (x - c) / (R * 1.75), ny = (y - c) / (R * 1.75 * tilt);
        double r = std::hypot(nx, ny);
        // In these stretched coordinates the band runs from r = 0.72 to 1. Scaling by the shorter
        // half-axis makes the distance true at the ring's narrow sides and too small along its
        // length.
        double band = std::max(r - 1.0, 0.72 - r) * R * 1.75 * tilt;
        // The halves split at y = c without sharing a row, so the translucent ring is not blended
        // twice there. The huge distance puts the other half outside the shape.
        return (front ? (y >= c) : (y < c)) ? band : 1e9;
    };
    auto ringColour = [&](double x, double y, double) {
        double r = std::hypot((x - c) / (R * 1.75), (y - c) / (R * 1.75 * tilt));
        double stripes = 0.75 + 0.25 * std::sin(r * 60 + noise.value(r * 20, 0.5, 0.5) * 2);
        return Rgba::mix(Palette::copper(), Palette::copperLight(), 0.5 * stripes).withAlpha(0.8 * stripes);
    };
    if (ring) canvas.fill([&](double x, double y) { return ringAt(x, y, false); }, ringColour);

    canvas.fill([&](double x, double y) { return std::hypot(x - c, y - c) - R; },
                [&](double x, double y, double) {
                    double nx = (x - c) / R, ny = (y - c) / R;
                    // Pixels on the soft edge can lie just outside the unit circle; the max keeps
                    // the root from a negative number.
                    double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
                    double h = ramp.bands ? 0.5 + 0.5 * std::sin(ny * 9 + 1.6 * noise.fbm(nx * 2, ny * 6, nz * 2, 4))
                                          : 0.5 + 0.55 * noise.fbm(nx * 2.6 + 3, ny * 2.6, nz * 2.6, 6);
                    Rgba surface = rampAt(ramp, h).scaled(craterShade(craters, nx, ny, lx, ly));
                    double lambert = nx * lx + ny * ly + nz * lz;
                    // The light fades in over a range rather than at a line: where lambert is 0,
                    // day is already about 0.12.
                    double day = smoothstep(-0.15, 0.55, lambert);
                    Rgba lit = surface.scaled(0.12 + 1.0 * day);
                    lit = Rgba::mix(lit, Palette::hex(0x1C2740), 0.35 * (1 - day));  // night keeps a cold fill
                    if (ramp.glossy && h < 0.55) {  // sunlight glints off open water
                        // This is the part of the mirrored light that points at the viewer,
                        // 2(N.L)N - L along z; the high power narrows it to a small spot.
                        double spec = std::pow(std::max(0.0, lambert * 2 * nz - lz), 24);
                        lit = Rgba::mix(lit, {1, 1, 1, 1}, 0.5 * spec);
                    }
                    if (cracks) {  // glowing seams in a dark crust, brightest on the night side
                        // Noise crosses zero along thin winding curves, so its absolute value is
                        // small just there and the seams follow them.
                        double ridge = std::fabs(noise.fbm(nx * 2 + 9, ny * 2, nz * 2, 4));
                        double glow = (1 - smoothstep(0.0, 0.14, ridge)) * (0.45 + 0.55 * (1 - day));
                        lit = Rgba::mix(lit, Rgba::mix(Palette::hex(0xB8401A), Palette::hex(0xFFB050), glow), glow * 0.8);
                    }
                    if (cityLights && h > 0.45) {  // towns on the night side
                        double town = noise.value(nx * 40, ny * 40, nz * 40 + 5);
                        // Squaring holds the towns back near the terminator: at day = 0.5 they
                        // have a quarter of their full strength.
                        lit = Rgba::mix(lit, Palette::hex(0xFFC870), (1 - day) * (1 - day) * smoothstep(0.55, 0.8, town) * 0.8);
                    }
                    if (clouds > 0) {
                        // This c is the cloud noise and hides the centre c of the outer scope.
                        double c = noise.fbm(nx * 3 + 40, ny * 5 + 3, nz * 3, 5);
                        // More clouds lower the threshold: 0.5 starts cover at 0.3 and completes
                        // it at 0.6, while 1 starts it at -0.3.
                        double from = 0.9 - 1.2 * clouds, cover = smoothstep(from, from + 0.3, c);
                        lit = Rgba::mix(lit, Rgba{1, 1, 1, 1}.scaled(0.1 + 0.95 * day), cover * 0.85);
                    }
                    double rim = std::pow(1 - nz, 2.5) * atmosphere;
                    // The rim factor can reach 1.25 at the sunlit edge, hence the min.
                    lit = Rgba::mix(lit, ramp.air, std::min(1.0, rim * (0.25 + day)));
                    return lit.withAlpha(1);
                });
    if (atmosphere > 0)  // the halo: thin air lit where the sun reaches it
        canvas.wash([&](double x, double y) {
            double r = std::hypot(x - c, y - c);
            // The halo starts one pixel inside the edge, so no dark seam shows between it and the
            // disc.
            if (r < R - 1) return Rgba{0, 0, 0, 0};
            double k = std::exp(-(r - R) / (halo * 0.45));
            double nx = (x - c) / r, ny = (y - c) / r;
            double litSide = smoothstep(-0.3, 0.7, nx * lx / 0.8 + ny * ly / 0.8);
            return ramp.air.withAlpha(std::min(1.0, 0.75 * k * atmosphere * litSide));
        }, Blend::add);
    if (ring) canvas.fill([&](double x, double y) { return ringAt(x, y, true); }, ringColour);
    return {canvas.toPixmap()};
}
