/*
 * Draws a head and shoulders by stacking simple shapes from back to front on one canvas. paint
 * first turns the recipe and the seed into a Look, then hands it with a Frame to the part
 * painters, which place everything in fractions of the picture's size. Rounded parts go through
 * solid, which lights them; small details go through flat. A random value is drawn for a feature
 * even when the recipe sets it, so fixing one feature leaves the others of that seed unchanged.
 */
#include "FacePainter.h"

#include <cmath>
#include <string>

#include "Canvas.h"
#include "Lighting.h"
#include "Palette.h"
#include "Sdf.h"
#include "ToolRandom.h"

namespace {

// Picture units are fractions of the frame: the painters below work in 0..1 and this maps
// them to pixels.
struct Frame {
    double size;
    // In a frame of 200 pixels, px(0.5) is 100.
    double px(double units) const { return units * size; }
};

struct Look {
    // back1 is the backdrop's outer colour and back2 the one behind the head.
    Rgba skin, hair, clothes, eyes, back1, back2;
    int style;
    bool beard, visor;
};

// These tables reach pickColour as bare pointers, so the counts passed in readLook, 8 or 5, must
// follow when an entry is added or removed.
const unsigned kSkins[] = {0xF1C7A5, 0xE0AC84, 0xC68A5E, 0x9A6440, 0x6E4428, 0xD8B89A, 0xB7C9A0, 0xA9B6D6};
const unsigned kHair[] = {0x2A1E16, 0x5A3A22, 0xA0662E, 0xD8B060, 0xB8B8B8, 0x7A2A2A, 0x2A3A5A, 0xE8E0D0};
const unsigned kClothes[] = {0x3A4A66, 0x5A2A2A, 0x2E5A3E, 0x5A5A62, 0x6A4A2A, 0x2A2A36, 0x4A3A6A, 0x7A6A3A};
const unsigned kEyes[] = {0x3A6A9A, 0x4A8A4A, 0x6A4A2A, 0x2A2A2A, 0x8A6A2A};
const unsigned kBacks[][2] = {{0x1E2A3E, 0x3A4E6E}, {0x2A1E2E, 0x5A3A5A}, {0x1E2E2A, 0x3A5A4E},
                              {0x2E241A, 0x5A4630}, {0x16202A, 0x2E4A5A}};

Rgba pickColour(const RecipeLine& line, const char* key, const unsigned* list, int count, ToolRandom& random) {
    // Drawn before the key is looked up, so the random sequence moves on by one step either way.
    const int index = random.below(count);
    return line.has(key) ? Palette::named(line.text(key, "")) : Palette::hex(list[index]);
}

// The order of the draws is part of what a seed means: moving, adding or dropping one changes the
// later features of existing portraits.
Look readLook(const RecipeLine& line, ToolRandom& random) {
    Look look;
    look.skin = pickColour(line, "skin", kSkins, 8, random);
    look.hair = pickColour(line, "hair", kHair, 8, random);
    look.clothes = pickColour(line, "clothes", kClothes, 8, random);
    look.eyes = pickColour(line, "eyes", kEyes, 5, random);
    const auto& back = kBacks[random.below(5)];
    look.back1 = Palette::hex(back[0]);
    look.back2 = Palette::hex(back[1]);
    if (line.has("backdrop")) {
        const std::string both = line.text("backdrop", "");
        // Two colours are split at the comma, the outer one first. Without a comma find returns
        // npos, substr takes the whole text, and both ends get the same colour.
        const auto comma = both.find(',');
        look.back1 = Palette::named(both.substr(0, comma));
        look.back2 = comma == std::string::npos ? look.back1 : Palette::named(both.substr(comma + 1));
    }
    // Used as the default when the recipe names no style; the beard and the visor below work the
    // same way.
    const int style = random.below(5);
    look.style = line.integer("style", style, 0, 4);
    const bool beard = random.below(4) == 0, visor = random.below(6) == 0;
    look.beard = line.flag("beard", beard);
    look.visor = line.flag("visor", visor);
    return look;
}

void paintBackdrop(Canvas& canvas, const Frame& f, const Look& look) {
    canvas.wash([&](double x, double y) {
        // The blend is centred a little above the middle, behind the head, and reaches the pure
        // outer colour at 0.625 of the frame from there.
        const double r = std::hypot(x / f.size - 0.5, y / f.size - 0.35);
        return Rgba::mix(look.back2, look.back1, std::min(1.0, r * 1.6));
    });
}

// Fills a shape and shades it as a rounded body. The shape is evaluated again around the pixel for
// its gradient, so it must be a distance function that also works off the outline. The radius sets
// how wide the rounding is.
template <class Shape> void solid(Canvas& canvas, Shape shape, const Rgba& colour, double radius) {
    canvas.fill(shape, [&](double x, double y, double d) {
        return Lighting::solid(colour, Lighting::gradient(shape, x, y), d, radius, 1.0).withAlpha(1);
    });
}

// The colour's own alpha is kept, which lets the nose line be half transparent.
template <class Shape> void flat(Canvas& canvas, Shape shape, const Rgba& colour) {
    canvas.fill(shape, [&](double, double, double) { return colour; });
}

void paintShoulders(Canvas& canvas, const Frame& f, const Look& look) {
    auto body = [&](double x, double y) {
        // The larger of two distances is the overlap of two shapes. The ellipse is centred below
        // the frame, so just its upper arc shows, as shoulders from 0.74 down.
        return std::max(Sdf::ellipse(x, y, f.px(0.5), f.px(1.08), f.px(0.46), f.px(0.34)), -(y - f.px(0.74)) - 0.0);
    };
    solid(canvas, body, look.clothes, f.px(0.12));
    auto collar = [&](double x, double y) {
        return Sdf::polygon(x, y, {{f.px(0.38), f.px(0.76)}, {f.px(0.5), f.px(0.9)}, {f.px(0.62), f.px(0.76)}});
    };
    flat(canvas, collar, Rgba::mix(look.clothes, {1, 1, 1, 1}, 0.35));
    auto neck = [&](double x, double y) { return Sdf::box(x, y, f.px(0.5), f.px(0.7), f.px(0.08), f.px(0.1), f.px(0.03)); };
    // Darkened by a fifth to read as shaded by the head, which is painted later and covers the top
    // of the neck.
    solid(canvas, neck, Rgba::mix(look.skin, {0, 0, 0, 1}, 0.2), f.px(0.05));
}

void paintHairBack(Canvas& canvas, const Frame& f, const Look& look) {
    // Long hair needs this extra mass behind the neck and head; its top is the same cap that short
    // hair gets.
    if (look.style != 2) return;
    auto mane = [&](double x, double y) {
        return Sdf::box(x, y, f.px(0.5), f.px(0.52), f.px(0.25), f.px(0.24), f.px(0.12));
    };
    solid(canvas, mane, look.hair, f.px(0.08));
}

void paintHead(Canvas& canvas, const Frame& f, const Look& look) {
    auto ears = [&](double x, double y) {
        // The smaller of two distances joins both ears into one shape. The head is painted after
        // them and hides their inner halves.
        return std::min(Sdf::ellipse(x, y, f.px(0.31), f.px(0.47), f.px(0.04), f.px(0.06)),
                        Sdf::ellipse(x, y, f.px(0.69), f.px(0.47), f.px(0.04), f.px(0.06)));
    };
    solid(canvas, ears, look.skin, f.px(0.03));
    auto head = [&](double x, double y) { return Sdf::ellipse(x, y, f.px(0.5), f.px(0.45), f.px(0.19), f.px(0.245)); };
    solid(canvas, head, look.skin, f.px(0.14));
    if (look.beard) {
        auto beard = [&](double x, double y) {
            // An ellipse over the jaw, cut off above 0.53 so that it leaves the eyes and cheeks
            // free.
            return std::max(Sdf::ellipse(x, y, f.px(0.5), f.px(0.52), f.px(0.185), f.px(0.18)), f.px(0.53) - y);
        };
        solid(canvas, beard, look.hair, f.px(0.05));
    }
}

void paintFace(Canvas& canvas, const Frame& f, const Look& look) {
    const Rgba dark = Rgba::mix(look.skin, {0, 0, 0, 1}, 0.55);
    // The eyes sit at 0.42 and 0.58 of the width. White, iris and pupil are laid over one another,
    // so their order matters.
    for (double side : {-1.0, 1.0}) {
        const double ex = f.px(0.5 + side * 0.08), ey = f.px(0.44);
        // The visor's lens goes over the eye on the picture's right, so that eye and its brow are
        // left out.
        if (look.visor && side > 0) continue;
        flat(canvas, [&](double x, double y) { return Sdf::ellipse(x, y, ex, ey, f.px(0.04), f.px(0.022)); },
             Rgba{0.95, 0.94, 0.9, 1});
        flat(canvas, [&](double x, double y) { return Sdf::circle(x, y, ex, ey, f.px(0.018)); }, look.eyes);
        flat(canvas, [&](double x, double y) { return Sdf::circle(x, y, ex, ey, f.px(0.008)); }, Rgba{0.05, 0.05, 0.05, 1});
        flat(canvas, [&](double x, double y) {
            return Sdf::segment(x, y, {ex - f.px(0.045), ey - f.px(0.045) + side * 0}, {ex + f.px(0.045), ey - f.px(0.05)},
                                f.px(0.009));
        }, Rgba::mix(look.hair, {0, 0, 0, 1}, 0.2));
    }
    flat(canvas, [&](double x, double y) {
        return Sdf::segment(x, y, {f.px(0.5), f.px(0.46)}, {f.px(0.485), f.px(0.53)}, f.px(0.008));
    }, dark.withAlpha(0.6));
    flat(canvas, [&](double x, double y) {
        return Sdf::segment(x, y, {f.px(0.45), f.px(0.6)}, {f.px(0.55), f.px(0.6)}, f.px(0.008));
    }, Rgba::mix(look.skin, Rgba{0.5, 0.1, 0.1, 1}, 0.5));
    if (look.visor) {
        auto band = [&](double x, double y) {
            return Sdf::box(x, y, f.px(0.5), f.px(0.43), f.px(0.2), f.px(0.02), f.px(0.01));
        };
        solid(canvas, band, Palette::steelDark(), f.px(0.02));
        // Centred at 0.58, in line with the skipped eye. The smaller disc after it is added as
        // light, leaving a steel rim around the glow.
        auto lens = [&](double x, double y) { return Sdf::circle(x, y, f.px(0.58), f.px(0.44), f.px(0.04)); };
        solid(canvas, lens, Palette::steel(), f.px(0.02));
        canvas.fill([&](double x, double y) { return Sdf::circle(x, y, f.px(0.58), f.px(0.44), f.px(0.025)); },
                    [&](double, double, double) { return Palette::fail(); }, Blend::add);
    }
}

void paintHairTop(Canvas& canvas, const Frame& f, const Look& look) {
    // Style 0 stays bare, 4 and 3 return after their own shapes, and the rest, 1 and 2, fall
    // through to the cap.
    if (look.style == 0) return;
    if (look.style == 4) {
        auto helmet = [&](double x, double y) {
            // Cut at 0.36, above the brows at about 0.39, so the face stays open.
            return std::max(Sdf::ellipse(x, y, f.px(0.5), f.px(0.4), f.px(0.23), f.px(0.25)), y - f.px(0.36));
        };
        solid(canvas, helmet, Palette::steel(), f.px(0.1));
        auto stripe = [&](double x, double y) {
            // Overlapping the bar with the helmet's ellipse keeps the stripe from sticking out
            // over the top.
            return std::max(Sdf::box(x, y, f.px(0.5), f.px(0.25), f.px(0.03), f.px(0.12)),
                            Sdf::ellipse(x, y, f.px(0.5), f.px(0.4), f.px(0.23), f.px(0.25)));
        };
        flat(canvas, stripe, look.clothes);
        return;
    }
    if (look.style == 3) {
        auto crest = [&](double x, double y) {
            return Sdf::ellipse(x, y, f.px(0.5), f.px(0.22), f.px(0.05), f.px(0.1));
        };
        solid(canvas, crest, look.hair, f.px(0.04));
        return;
    }
    auto cap = [&](double x, double y) {
        const double shell = Sdf::ellipse(x, y, f.px(0.5), f.px(0.39), f.px(0.205), f.px(0.2));
        // The hairline drops towards the temples: it lies at 0.34 in the middle and at 0.40 when x
        // is 0.7.
        return std::max(shell, y - f.px(0.34) - std::abs(x - f.px(0.5)) * 0.3);
    };
    solid(canvas, cap, look.hair, f.px(0.07));
}

}  // namespace

ArtFrames FacePainter::paint(const RecipeLine& line, double scale) {
    const int size = pixelsFor(line.number("size", 100, 16, 400), scale);
    ToolRandom random(static_cast<unsigned>(line.integer("seed", 1, 0, 1 << 30)));
    const Look look = readLook(line, random);
    line.finish();
    Canvas canvas(size, size);
    const Frame f{static_cast<double>(size)};
    // The calls run from back to front. The top hair comes last because it has to cover the
    // forehead that paintHead has drawn.
    paintBackdrop(canvas, f, look);
    paintHairBack(canvas, f, look);
    paintShoulders(canvas, f, look);
    paintHead(canvas, f, look);
    paintFace(canvas, f, look);
    paintHairTop(canvas, f, look);
    return {canvas.toPixmap()};
}
