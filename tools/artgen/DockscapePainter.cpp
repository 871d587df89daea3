/*
 * Paints one depth layer of a landscape, chosen by the recipe's part: a full sky with far hills, a
 * range with lights, or a darker near range. The recipe is gathered into a Scape that is handed to
 * the drawing functions, and a layer that needs another ground colour changes a copy. Hills are
 * defined by crest alone, which land uses for the outline and lights uses to find the ground, so
 * both must be given the same base, amplitude and z.
 */
#include "DockscapePainter.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Noise.h"
#include "Palette.h"
#include "Sdf.h"
#include "Smoothstep.h"
#include "ToolRandom.h"

namespace {

// w and h are in pixels with the scale already applied, while scale itself is kept to size details
// such as noise, stars and glows. paint sets every field, so the defaults here don't reach a
// picture.
struct Scape {
    int w = 0, h = 0;
    Rgba sky, glow, ground;
    double ridge = 0.6, rough = 0.5;
    int lights = 0, stars = 0;
    bool moon = false;
    unsigned seed = 1;
    double scale = 1;
};

// The height of a range of hills at x, in pixels from the top: the ridge line broken by
// fractal noise, rougher for a larger roughness.
double crest(const Noise& noise, const Scape& s, double x, double base, double amplitude, double z) {
    // Dividing by the scale keeps the same hills at the same place in the picture whatever its
    // resolution.
    double u = x / (260 * s.scale);
    // The added 0.5 keeps hills even at rough 0, with half the amplitude; at rough 1 the factor is
    // 1.5.
    double hills = noise.fbm(u, z, 0.7, 5) * amplitude * (0.5 + s.rough);
    // Small jags at six times the frequency, read from another slice of the noise so they don't
    // echo the hills. They vanish at rough 0.
    double jag = noise.fbm(u * 6, z + 3, 1.3, 3) * amplitude * 0.15 * s.rough;
    return base + hills + jag;
}

// Land below a crest: lit from the upper left, darker with depth, its edge catching the glow.
void land(Canvas& canvas, const Noise& noise, const Scape& s, double base, double amplitude, double z, double shade) {
    // y grows downwards, so crest minus y is negative below the crest, which is inside for the
    // fill. It measures straight down, not to the nearest point of the outline.
    canvas.fill(
        [&](double x, double y) { return crest(noise, s, x, base, amplitude, z) - y; },
        [&](double x, double y, double d) {
            double below = -d;  // pixels under the crest
            // Positive where the ground rises to the right and so faces the light on the left. A
            // rise of 5 pixels across the 8 sampled gives lit = 0.55 + 0.2 = 0.75.
            double slope = crest(noise, s, x - 4, base, amplitude, z) - crest(noise, s, x + 4, base, amplitude, z);
            double lit = std::clamp(0.55 + slope * 0.04, 0.25, 1.0);
            double grain = noise.fbm(x / (18 * s.scale), y / (18 * s.scale), z + 9, 3) * 0.12;
            double depth = std::exp(-below / (140 * s.scale));
            Rgba c = s.ground.scaled(shade * (0.45 + 0.55 * lit * (0.5 + 0.5 * depth)) + grain);
            // The glow makes a thin rim: 35% at the crest, about 13% at 5 scaled pixels below it.
            return Rgba::mix(c, s.glow, 0.35 * std::exp(-below / (5 * s.scale))).withAlpha(1);
        });
}

void lights(Canvas& canvas, const Noise& noise, const Scape& s, double base, double amplitude, double z) {
    // The offset gives the lights a random sequence other than the one the stars draw from s.seed.
    ToolRandom random(s.seed + 17);
    for (int i = 0; i < s.lights; ++i) {
        double lx = random.range(0.05, 0.95) * s.w;
        // Measured down from the crest at the same x, so a light sits on the land and not in the
        // air.
        double ly = crest(noise, s, lx, base, amplitude, z) + random.range(4, 60) * s.scale;
        double r = random.range(0.8, 1.8) * s.scale;
        Rgba tint = Rgba::mix(Palette::flame(), Palette::hex(0xFFF2C8), random.unit());
        // The box ends at 6 r, where the glow has dropped to about 0.0005, so its edge doesn't
        // show.
        canvas.fillIn(lx - 6 * r, ly - 6 * r, lx + 6 * r, ly + 6 * r,
                      [&](double x, double y) { return Sdf::circle(x, y, lx, ly, 6 * r); },
                      [&](double x, double y, double) {
                          double d = std::hypot(x - lx, y - ly) / r;
                          return tint.withAlpha(std::min(1.0, std::exp(-d * d) + 0.2 * std::exp(-d)));
                      },
                      Blend::add);
    }
}

void sky(Canvas& canvas, const Noise& noise, const Scape& s) {
    const double horizon = s.h * 0.62;
    canvas.wash([&](double x, double y) {
        // t runs from 0 at the top to 1 at the horizon and stays 1 below it, so the whole canvas
        // is covered.
        double t = smoothstep(0, horizon, y);
        Rgba base = Rgba::mix(Palette::space(), s.sky, t * 0.9);
        double haze = std::exp(-std::abs(y - horizon) / (70 * s.scale));
        // Noise stretched 300 wide to 90 high gives long flat clouds. The factor t in the mix
        // below fades them out towards the top.
        double cloud = smoothstep(0.1, 0.8, noise.fbm(x / (300 * s.scale), y / (90 * s.scale), 4, 4) * 0.5 + 0.5);
        return Rgba::mix(Rgba::mix(base, s.glow, haze * 0.75), s.sky.scaled(1.3), cloud * 0.18 * t).withAlpha(1);
    });
    ToolRandom random(s.seed);
    for (int i = 0; i < s.stars; ++i) {
        double sx = random.range(0, s.w), sy = random.range(0, horizon * 0.8);
        // Cubing favours small stars: a draw of 0.5 gives a radius of about 0.39, against 1 for
        // the largest.
        double r = (0.3 + 0.7 * std::pow(random.unit(), 3)) * s.scale;
        // Stars dim towards the haze, from 0.8 at the top to 0.16 at the lowest place they are
        // put.
        double k = (1 - sy / horizon) * 0.8;
        canvas.fillIn(sx - 3 * r, sy - 3 * r, sx + 3 * r, sy + 3 * r,
                      [&](double x, double y) { return Sdf::circle(x, y, sx, sy, 3 * r); },
                      [&](double x, double y, double) {
                          double d = std::hypot(x - sx, y - sy) / r;
                          return Palette::hex(0xDCE6FF).withAlpha(std::min(1.0, k * std::exp(-d * d)));
                      },
                      Blend::add);
    }
    // The moon comes last because its opaque disc has to hide the stars behind it.
    if (!s.moon) return;
    const double mx = s.w * 0.72, my = s.h * 0.2, mr = s.h * 0.09;
    canvas.fill([&](double x, double y) { return Sdf::circle(x, y, mx, my, mr); },
                [&](double x, double y, double) {
                    double nx = (x - mx) / mr, ny = (y - my) / mr;
                    // nx and ny run from -1 to 1 across the disc, so the light falls from the
                    // upper left. The lower right is held at 0.05 and keeps a trace of colour.
                    double lit = std::clamp(0.6 - 0.55 * nx - 0.55 * ny, 0.05, 1.0);
                    double spots = noise.fbm(nx * 3, ny * 3, 11, 3) * 0.15;
                    return Rgba::mix(s.sky.scaled(0.6), Palette::hex(0xE8E2D6), lit * (0.85 + spots)).withAlpha(1);
                });
}

}  // namespace

ArtFrames DockscapePainter::paint(const RecipeLine& line, double scale) {
    Scape s;
    s.scale = scale;
    s.w = pixelsFor(line.number("w", 800, 8, 4000), scale);
    s.h = pixelsFor(line.number("h", 600, 8, 4000), scale);
    const std::string part = line.text("part", "back");
    s.sky = Palette::named(line.text("sky", "#3A5A8A"));
    s.glow = Palette::named(line.text("glow", "#E8A060"));
    s.ground = Palette::named(line.text("ground", "#5A6A4A"));
    s.ridge = line.number("ridge", 0.6, 0, 1);
    s.rough = line.number("rough", 0.5, 0, 1);
    s.lights = line.integer("lights", 0, 0, 400);
    s.stars = line.integer("stars", 400, 0, 20000);
    s.moon = line.integer("moon", 0, 0, 1) == 1;
    s.seed = static_cast<unsigned>(line.integer("seed", 1, 0, 1 << 30));
    line.finish();
    if (part != "back" && part != "middle" && part != "front") line.fail("part must be back, middle or front");

    Canvas canvas(s.w, s.h);
    Noise noise(s.seed);
    if (part == "back") {
        sky(canvas, noise, s);
        Scape far = s;
        // Mixing the ground over half way to the sky makes these hills look distant. The z values
        // 1, 2 and 3 give the three layers different outlines from one seed.
        far.ground = Rgba::mix(s.ground, s.sky, 0.55);
        land(canvas, noise, far, s.h * 0.64, s.h * 0.06, 1, 0.8);
    } else if (part == "middle") {
        land(canvas, noise, s, s.h * s.ridge, s.h * 0.05, 2, 0.85);
        // Base, amplitude and z repeat those of the land above; change them together or the lights
        // leave the hillside.
        lights(canvas, noise, s, s.h * s.ridge, s.h * 0.05, 2);
    } else {
        Scape front = s;
        front.ground = s.ground.scaled(0.7);
        land(canvas, noise, front, s.h * s.ridge, s.h * 0.03, 3, 0.75);
    }
    return {canvas.toPixmap()};
}
