/*
 * Draws one square picture from a recipe line: a backdrop with stars if asked for, then a badge,
 * then the script's shapes, which gather on a layer of their own that is laid over the rest. paint
 * reads and checks the fields, settles the margin and hands each parsed shape to paintShape
 * together with a Grid, which turns script units into pixels. Shapes are signed distances,
 * negative inside, so the same function serves for the outline, the shading and the glow.
 */
#include "IconPainter.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "FramePainter.h"
#include "IconScript.h"
#include "Lighting.h"
#include "Palette.h"
#include "Sdf.h"
#include "ToolRandom.h"

namespace {

struct Grid {
    double origin, k;  // pixels: where grid 0 lies, and pixels per grid unit
};

void paintBadge(Canvas& canvas, const std::string& badge, const Rgba& tone) {
    int size = canvas.width();
    // The outline stops one pixel short of the picture's edge, which leaves room for its soft rim.
    double c = size / 2.0, r = size / 2.0 - 1;
    FrameStyle s;
    if (badge == "round") {
        s.shape = [=](double x, double y) { return Sdf::circle(x, y, c, c, r); };
    } else {
        double cut = r * 0.3;
        s.shape = [=](double x, double y) { return Sdf::chamferBox(x, y, c, c, r, r, cut); };
    }
    s.top = 0;
    s.bottom = size;
    s.fillTop = Rgba::mix(Palette::panelLight(), tone, 0.35);
    s.fillBottom = Rgba::mix(Palette::panelDark(), tone, 0.15);
    s.border = Palette::copper();
    s.borderLight = Palette::copperLight();
    s.borderDark = Palette::copperDark();
    // The floor keeps the border visible on small icons: size / 28 passes 1.5 only above 42
    // pixels.
    s.borderWidth = std::max(1.5, size / 28.0);
    s.bevel = std::max(1.5, size / 22.0);
    s.innerLine = 0.25;
    s.gloss = 0.05;
    FramePainter::draw(canvas, s);
}

void paintBackdrop(Canvas& canvas, const Rgba& top, const Rgba& bottom, int stars, unsigned seed, double scale) {
    int w = canvas.width(), h = canvas.height();
    canvas.wash([&](double, double y) { return Rgba::mix(top, bottom, y / h).withAlpha(1); });
    ToolRandom random(seed);
    for (int i = 0; i < stars; ++i) {
        // Three draws per star, in this order, so a seed gives the same sky each time and a higher
        // count adds stars after the earlier ones. Cubing the random number makes most stars
        // small: 0.5 gives 0.4 + 0.125 * 1.2 = 0.55, while the largest come near 1.6.
        double sx = random.range(0, w), sy = random.range(0, h * 0.8), r = (0.4 + std::pow(random.unit(), 3) * 1.2) * scale;
        canvas.fillIn(sx - 4 * r, sy - 4 * r, sx + 4 * r, sy + 4 * r, [&](double x, double y) { return Sdf::circle(x, y, sx, sy, 4 * r); },
                      [&](double x, double y, double) {
                          double d = std::hypot(x - sx, y - sy) / r;
                          return Rgba{1, 1, 1, std::min(1.0, 0.8 * std::exp(-d * d))};
                      },
                      Blend::add);
    }
}

void paintShape(Canvas& canvas, const IconShape& s, const Grid& g, double scale) {
    double x0, y0, x1, y1;
    s.bounds(x0, y0, x1, y1);
    // The fill is limited to this box, so a glow needs it widened by as far as its light reaches,
    // the same 1.5 extents used below. The other marks need just a little room for the edge.
    double pad = s.mark == '*' ? s.extent() * 1.5 : 1;
    x0 = g.origin + (x0 - pad) * g.k, y0 = g.origin + (y0 - pad) * g.k;
    x1 = g.origin + (x1 + pad) * g.k, y1 = g.origin + (y1 + pad) * g.k;
    // Pixels go to grid units for the shape, and the result comes back in pixels, the unit the
    // fills and the lighting work in.
    auto dist = [&](double x, double y) { return s.distance((x - g.origin) / g.k, (y - g.origin) / g.k) * g.k; };
    // A cut carries no colour in the script, so there is no name to look up.
    Rgba colour = s.mark == '!' ? Rgba{} : Palette::named(s.colour);
    if (s.mark == '!') {
        canvas.fillIn(x0, y0, x1, y1, dist, [](double, double, double) { return Rgba{0, 0, 0, 1}; }, Blend::erase);
    } else if (s.mark == '*') {
        double reach = std::max(1.0, s.extent() * g.k);
        canvas.fillIn(x0, y0, x1, y1, [&](double x, double y) { return dist(x, y) - 1.5 * reach; },
                      [&](double x, double y, double) {
                          // t is 0 one reach inside the edge, as at a circle's centre, and 1 on
                          // the edge. Opacity falls from 1 to exp(-2.2), about 0.11, at the edge
                          // and to almost nothing at t = 2.5, where the fill ends.
                          double t = std::max(0.0, 1 + dist(x, y) / reach);
                          // A hot core only in a bright light: a dim glow stays its own colour.
                          double bright = std::max({colour.r, colour.g, colour.b});
                          return Rgba::mix(colour, {1, 1, 1, 1}, 0.6 * bright * std::exp(-t * t * 6)).withAlpha(std::exp(-t * t * 2.2));
                      },
                      Blend::add);
    } else if (s.mark == '~') {
        canvas.fillIn(x0, y0, x1, y1, dist, [&](double, double y, double) {
            return colour.scaled(1.1 - 0.2 * std::clamp((y - y0) / std::max(1.0, y1 - y0), 0.0, 1.0)).withAlpha(1);
        });
    } else {
        double round = std::max(1.0, s.roundness() * g.k);
        canvas.fillIn(x0, y0, x1, y1, dist, [&](double x, double y, double d) {
            return Lighting::solid(colour, Lighting::gradient(dist, x, y), d, round, std::max(1.0, 0.6 * scale)).withAlpha(1);
        });
    }
}

}  // namespace

ArtFrames IconPainter::paint(const RecipeLine& line, double scale) {
    int size = pixelsFor(line.number("size", 48, 4, 1000), scale);
    std::string badge = line.text("badge", "none");
    Rgba tone = Palette::named(line.text("tone", "panel"));
    std::string backdrop = line.text("backdrop", "");
    int stars = line.integer("stars", 0, 0, 2000);
    unsigned seed = static_cast<unsigned>(line.integer("seed", 1, 0, 1 << 30));
    std::vector<IconShape> shapes = IconScript::parse(line.text("draw", ""), line);
    line.finish();
    if (badge != "round" && badge != "square" && badge != "none") line.fail("badge must be round, square or none");
    Canvas canvas(size, size);
    // Without a badge a 100 pixel picture has margin 3 and 0.94 pixels per unit; with one, 15 and
    // 0.7. Grid 50 lands on pixel 50 both times.
    double margin = badge == "none" ? size * 0.03 : size * 0.15;
    if (!backdrop.empty()) {
        std::size_t comma = backdrop.find(',');
        if (comma == std::string::npos) line.fail("backdrop is COLOUR,COLOUR (top, bottom)");
        paintBackdrop(canvas, Palette::named(backdrop.substr(0, comma)), Palette::named(backdrop.substr(comma + 1)), stars, seed, scale);
        margin = 0;
    }
    if (badge != "none") paintBadge(canvas, badge, tone);
    Grid grid{margin, (size - 2 * margin) / 100.0};
    Canvas drawing(size, size);  // its own layer, so that a cut goes through the drawing only
    // Script order is paint order: a cut removes what earlier shapes drew and leaves later ones
    // whole.
    for (const IconShape& s : shapes) paintShape(drawing, s, grid, scale);
    canvas.over(drawing);
    return {canvas.toPixmap()};
}
