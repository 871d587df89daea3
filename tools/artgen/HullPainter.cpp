/*
 * Draws ship hulls from the numbers of a recipe line, and two pictures made from hulls in another
 * recipe: a small icon and a dark silhouette to lie behind them. designOf turns the line into a
 * Design in pixels, partsOf turns that into shapes with their colours and bounds, and draw paints
 * the parts in list order, then cockpit, lights and engine glows on top. icon and backing look up
 * the hull lines they name and send them through the same draw, with the picture fitted to the
 * hull instead of the hull's own frame.
 */
#include "HullPainter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Canvas.h"
#include "Lighting.h"
#include "Noise.h"
#include "Palette.h"
#include "Recipe.h"
#include "Sdf.h"
#include "ToolError.h"

namespace {

// A hull's numbers in picture pixels.
struct Design {
    double from, to, cy, width;
    // Proportions, not pixels: nose, wingPos and tail run from 0 to 1 and span from 0 to 1.5, as
    // designOf limits them.
    double nose, span, wingPos, tail;
    int pods, lights, engines;
    bool nacelles, tower, prongs, cockpit;
    Rgba plate, accent;
    unsigned seed;
    int frameW, frameH;

    double length() const { return to - from; }
    double cx() const { return (from + to) / 2; }
};

using Shape = std::function<double(double, double)>;

// The bounds must enclose the shape, because paintPart fills just inside them. The parts leave 4
// pixels of margin for that.
struct Part {
    Shape shape;
    Rgba colour;
    double x0, y0, x1, y1;  // where it lies, pixels
    bool seams;
};

// Half the body outline from tail to nose (the top side), mirrored for the bottom.
std::vector<Point2> bodyOutline(const Design& h) {
    // wx is the wing's place measured from the middle of the hull: with L = 100 and wingPos 0.4 it
    // is -10. With W = 40 and span 0.35 the wing adds 14, so its tip lies 30.8 from the centre
    // line.
    double L = h.length(), W = h.width, wx = (h.wingPos - 0.5) * L, wing = h.span * W;
    // Points run from tail to nose, x from the hull's middle and y outward from the centre line. A
    // higher nose value starts the taper further back and narrows the tip: at 0.5 the taper starts
    // 0.21 L behind the tip, and at 1 the tip is a point.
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
    for (const Point2& p : half) points.push_back({h.cx() + p.x, h.cy - p.y});
    // The lower side is walked backwards, from nose to tail, so the points form one closed loop
    // whose edges do not cross.
    for (auto it = half.rbegin(); it != half.rend(); ++it) points.push_back({h.cx() + it->x, h.cy + it->y});
    return points;
}

// Two mirrored boxes (top and bottom side) as one shape.
Part mirroredBoxes(double cx, double offsetY, double hw, double hh, double radius, double cy, Rgba colour) {
    // The smaller of two distances joins the two boxes into one shape.
    Shape s = [=](double x, double y) {
        return std::min(Sdf::box(x, y, cx, cy - offsetY, hw, hh, radius), Sdf::box(x, y, cx, cy + offsetY, hw, hh, radius));
    };
    return {s, colour, cx - hw - 4, cy - offsetY - hh - 4, cx + hw + 4, cy + offsetY + hh + 4, false};
}

// The order is the stacking order: nacelles, pods and prongs come first and are partly hidden by
// the body, while the tower comes last and sits on it.
std::vector<Part> partsOf(const Design& h) {
    std::vector<Part> parts;
    const double L = h.length(), W = h.width;
    Rgba podColour = Rgba::mix(h.plate, h.accent, 0.28).scaled(0.92);
    if (h.nacelles)
        parts.push_back(mirroredBoxes(h.from + 0.15 * L, 0.5 * W, 0.15 * L, 0.11 * W, 0.08 * W, h.cy, h.plate.scaled(0.85)));
    // The pods share 0.48 of the length, starting at 0.3, and each fills 84% of its share so gaps
    // remain. Two pods with L = 100 are centred 42 and 66 from the tail, each about 20 long.
    for (int i = 0; i < h.pods; ++i) {
        double span = 0.48 * L / h.pods, x = h.from + 0.3 * L + span * (i + 0.5);
        parts.push_back(mirroredBoxes(x, 0.42 * W, span * 0.42, 0.14 * W, 0.03 * W, h.cy, podColour));
    }
    // Centred 0.04 L behind the nose with a half length of 0.16 L, so the prongs stick out 0.12 L
    // in front of it.
    if (h.prongs)
        parts.push_back(mirroredBoxes(h.to - 0.04 * L, 0.22 * W, 0.16 * L, 0.065 * W, 0.06 * W, h.cy, h.plate.scaled(0.9)));
    std::vector<Point2> body = bodyOutline(h);
    // The wing tip is the outline's furthest point from the centre line, so this height holds the
    // whole body.
    double reach = 0.42 * W + h.span * W + 4;
    parts.push_back({[body](double x, double y) { return Sdf::polygon(x, y, body); }, h.plate, h.from - 4, h.cy - reach,
                     h.to + 4, h.cy + reach, true});
    if (h.tower) {
        double tx = h.from + 0.32 * L, hw = 0.1 * L, hh = 0.17 * W;
        parts.push_back({[=](double x, double y) { return Sdf::box(x, y, tx, h.cy, hw, hh, hh * 0.6); }, h.plate.scaled(1.08),
                         tx - hw - 4, h.cy - hh - 4, tx + hw + 4, h.cy + hh + 4, false});
    }
    return parts;
}

// Small plates and vents scattered over a part on a grid of cells, seeded, so a big hull
// reads as built rather than cast.
Rgba detail(const Design& h, Noise& noise, double x, double y, double cell, Rgba c) {
    // floor, not a plain cast, because y is negative above the centre line: a cast would merge the
    // cells on both sides of zero into one of double size.
    int ix = static_cast<int>(std::floor((x - h.from) / cell)), iy = static_cast<int>(std::floor((y - h.cy) / cell));
    // The last number given to hash differs for each property, so a cell's choice, size and
    // position are drawn separately and stay the same at each visit. Below 0.25 the cell stays
    // bare.
    double pick = noise.hash(ix, iy, 11);
    if (pick < 0.25) return c;
    double fx = (x - h.from) / cell - ix, fy = (y - h.cy) / cell - iy;
    double w = 0.3 + 0.3 * (noise.hash(ix, iy, 12) + 1) / 2, hh = 0.2 + 0.3 * (noise.hash(ix, iy, 13) + 1) / 2;
    // The offset runs from 0.1 to 0.9 less the size, so a plate keeps a tenth of the cell free on
    // each side. A plate 0.4 wide starts between 0.1 and 0.5.
    double ox = 0.1 + (0.8 - w) * (noise.hash(ix, iy, 14) + 1) / 2, oy = 0.1 + (0.8 - hh) * (noise.hash(ix, iy, 15) + 1) / 2;
    if (fx < ox || fx > ox + w || fy < oy || fy > oy + hh) return c;
    // The highest picks become dark vents, the others slightly raised light plates.
    return c.scaled(pick > 0.7 ? 0.82 : 1.08);
}

void paintPart(Canvas& canvas, const Design& h, const Part& part, double scale, Noise& noise) {
    // The lower limits keep the rounding and the seams readable on a small hull.
    const double radius = std::max(3.0, h.width * 0.22), seam = std::max(5.0, h.length() / 10);
    canvas.fillIn(part.x0, part.y0, part.x1, part.y1, part.shape, [&](double x, double y, double d) {
        Rgba base = part.colour.scaled(1 + 0.04 * noise.fbm(x / (10 * scale), y / (10 * scale), 0.3, 3));
        // d is negative inside, so detail is drawn only deeper than 35% of the rounding radius and
        // the curved rim stays plain.
        if (part.seams && -d > radius * 0.35) {
            base = detail(h, noise, x, y, seam * 0.5, base);
            // u counts seams from the tail. Each row, 0.7 of a seam high, is shifted by its own
            // hash, so the seams are staggered from row to row like brickwork.
            double u = (x - h.from) / seam + 0.35 * noise.hash(static_cast<int>(std::floor((y - h.cy) / (seam * 0.7))), 3, 0);
            // The distance to the nearest whole u, times seam, is back in pixels, and is compared
            // with half the line's width.
            if (std::fabs(u - std::round(u)) * seam < 0.45 * scale + 0.4) base = base.scaled(0.72);
            // The accent stripe along the centre line comes after the seams, so it tints them too.
            if (std::fabs(y - h.cy) < h.width * 0.035) base = Rgba::mix(base, h.accent, 0.6);
        }
        Rgba c = Lighting::solid(base, Lighting::gradient(part.shape, x, y), d, radius, 1.5 * scale);
        return c.withAlpha(1);
    });
}

void paintCockpit(Canvas& canvas, const Design& h) {
    // With prongs the canopy moves back, from 24% to 8% of the length ahead of the middle.
    double kx = h.prongs ? h.cx() + h.length() * 0.08 : h.cx() + h.length() * 0.24;
    double rx = std::min(h.length() * 0.09, h.width * 0.3), ry = h.width * 0.1, cy = h.cy;
    canvas.fillIn(kx - rx - 2, cy - ry - 2, kx + rx + 2, cy + ry + 2, [&](double x, double y) { return Sdf::ellipse(x, y, kx, cy, rx, ry); },
                  [&](double x, double y, double) {
                      // The highlight is centred behind and above the canopy's middle, at -0.3 rx
                      // and -0.45 ry. The glass under it fades from 0.8 brightness at the top to
                      // 0.5 at the bottom.
                      double hl = std::exp(-(std::pow((x - kx + rx * 0.3) / (rx * 0.35), 2) + std::pow((y - cy + ry * 0.45) / (ry * 0.35), 2)));
                      return Rgba::mix(Palette::glass().scaled(0.5 + 0.3 * (cy + ry - y) / (2 * ry)), {1, 1, 1, 1}, 0.7 * hl);
                  });
}

void paintLights(Canvas& canvas, const Design& h, double scale) {
    Noise pick(h.seed + 77);
    for (int i = 0; i < h.lights; ++i) {
        // The lights are spread evenly between 20% and 75% of the length: three of them sit at
        // about 0.29, 0.475 and 0.66.
        double t = 0.2 + 0.55 * (i + 0.5) / h.lights;
        double lx = h.from + t * h.length(), r = std::max(0.8, 0.8 * scale * h.width / 60);
        for (double side : {-1.0, 1.0}) {
            // The side goes into the hash, so the two rows are not exact mirrors of each other.
            double ly = h.cy + side * h.width * (0.2 + 0.08 * pick.hash(i, side > 0, 1));
            // The bounds of 4 r enclose the disc of 3 r, and at its edge the glow has faded to
            // almost nothing, so no rim shows.
            canvas.fillIn(lx - 4 * r, ly - 4 * r, lx + 4 * r, ly + 4 * r, [&](double x, double y) { return Sdf::circle(x, y, lx, ly, 3 * r); },
                          [&](double x, double y, double) {
                              double k = std::exp(-std::pow(std::hypot(x - lx, y - ly) / r, 2));
                              return Rgba::mix(Palette::glass(), {1, 1, 1, 1}, 0.5 * k).withAlpha(0.8 * k);
                          },
                          Blend::add);
        }
    }
}

void paintEngines(Canvas& canvas, const Design& h, double scale) {
    std::vector<double> ys;
    // The offset of half the width matches where partsOf puts the nacelles. These two glows come
    // on top of those counted by engines.
    if (h.nacelles) ys = {h.cy - 0.5 * h.width, h.cy + 0.5 * h.width};
    // One engine sits on the centre line; two sit at 0.22 of the width to either side, and three
    // add one in the middle. The single case is separate because the formula would divide zero by
    // zero.
    for (int e = 0; e < h.engines; ++e)
        ys.push_back(h.cy + (h.engines == 1 ? 0 : h.width * 0.22 * (2.0 * e / (h.engines - 1) - 1)));
    for (double ey : ys) {
        double ex = h.from + 1.5 * scale, r = h.width * 0.09;
        canvas.fillIn(ex - 3 * r, ey - 3 * r, ex + 3 * r, ey + 3 * r, [&](double x, double y) { return Sdf::circle(x, y, ex, ey, r * 3); },
                      [&](double x, double y, double) {
                          double k = std::exp(-std::pow(std::hypot(x - ex, y - ey) / (r * 1.4), 2));
                          return Rgba::mix(Palette::flame(), {1, 1, 0.9, 1}, k).withAlpha(k);
                      },
                      Blend::add);
    }
}

Design designOf(const RecipeLine& line, double scale, double zoom, bool fitFrame) {
    Design h{};
    double k = scale * zoom;
    // fitFrame makes the hull ignore its own frame= and get a picture sized around it.
    bool framed = line.has("frame") && !fitFrame;
    std::string frame = line.text("frame", "");
    double from = line.number("from", 0, -2000, 4000), to = line.number("to", 0, -2000, 4000);
    // A given length wins over from and to. With neither, the length is 0 and the line fails.
    double length = line.has("length") ? line.number("length", 80, 8, 4000) : to - from;
    if (length <= 0) line.fail("a hull needs length= or from= and to= with from < to");
    h.width = line.number("width", 36, 4, 2000) * k;
    h.nose = line.number("nose", 0.5, 0, 1);
    h.span = line.number("span", 0.35, 0, 1.5);
    h.wingPos = line.number("wingpos", 0.4, 0, 1);
    h.tail = line.number("tail", 0.7, 0, 1);
    h.pods = line.integer("pods", 0, 0, 6);
    h.lights = line.integer("lights", 0, 0, 12);
    h.engines = line.integer("engines", 2, 1, 3);
    h.nacelles = line.flag("nacelles", false);
    h.tower = line.flag("tower", false);
    h.prongs = line.flag("prongs", false);
    h.cockpit = line.flag("cockpit", true);
    h.plate = Palette::named(line.text("colour", "steel"));
    h.accent = Palette::named(line.text("accent", "copper"));
    h.seed = static_cast<unsigned>(line.integer("seed", 1, 0, 1 << 30));
    double y = line.number("y", 300, -2000, 4000);
    double reach = h.width * (0.62 + h.span) + 8 * scale;  // half the hull's height, with its glows
    if (framed) {
        std::size_t comma = frame.find(',');
        if (comma == std::string::npos) line.fail("frame is W,H (units)");
        h.frameW = pixelsFor(std::stod(frame.substr(0, comma)), scale);
        h.frameH = pixelsFor(std::stod(frame.substr(comma + 1)), scale);
        // scale alone is enough here: a framed hull comes from paint, which passes a zoom of 1.
        h.from = from * scale;
        h.to = to * scale;
        h.cy = y * scale;
    } else {
        double len = length * k;
        // len already holds scale and zoom, so it is divided back to units before pixelsFor scales
        // it again.
        h.frameW = pixelsFor(len / scale + 16, scale);
        h.frameH = pixelsFor(2 * reach / scale + 4, scale);
        // The hull sits 3 units right of centre, which leaves more room behind the tail for the
        // engine glow. At scale 1 a length of 80 gives a picture 96 wide, with the tail at 11 and
        // the nose at 91.
        h.from = h.frameW / 2.0 - len / 2 + 3 * scale;
        h.to = h.from + len;
        h.cy = h.frameH / 2.0;
    }
    return h;
}

}  // namespace

ArtFrames HullPainter::paint(const RecipeLine& line, double scale) {
    if (line.kind() == "hullicon") return icon(line, scale);
    if (line.kind() == "hullbacking") return backing(line, scale);
    return draw(line, scale, 1, false);
}

// The hull lines named FILE:NAME,NAME,... (the file relative to the asking recipe).
std::vector<RecipeLine> HullPainter::hullsOf(const RecipeLine& line, const std::string& of) {
    // The last colon separates file from names, so a colon earlier in the path does no harm.
    std::size_t colon = of.rfind(':');
    if (colon == std::string::npos) line.fail("of= is FILE:NAME[,NAME...], the file relative to this recipe");
    // Dropping what follows the last colon of where() leaves the asking recipe's path, whose
    // folder is the starting point for the file.
    std::filesystem::path file =
        std::filesystem::path(line.where().substr(0, line.where().rfind(':'))).parent_path() / of.substr(0, colon);
    const auto all = Recipe::load(file.string());
    std::vector<RecipeLine> found;
    std::string names = of.substr(colon + 1);
    // The loop runs at least once, and an unknown name fails, so the result is never empty. With
    // "a,b" start goes 0, 2, 4 and stops. A trailing comma gives an empty name, which is looked up
    // like the others.
    for (std::size_t start = 0; start <= names.size();) {
        std::size_t comma = names.find(',', start);
        if (comma == std::string::npos) comma = names.size();
        const std::string name = names.substr(start, comma - start);
        start = comma + 1;
        bool any = false;
        for (const RecipeLine& hull : all)
            if (hull.name() == name) {
                if (hull.kind() != "hull") line.fail(name + " is not a hull");
                found.push_back(hull);
                any = true;
            }
        if (!any) line.fail("no line " + name + " in " + file.string());
    }
    return found;
}

ArtFrames HullPainter::backing(const RecipeLine& line, double scale) {
    const std::string of = line.text("of", "");
    const Rgba colour = Palette::named(line.text("colour", "#1E1A18"));
    line.finish();
    Pixmap shape;
    for (const RecipeLine& hull : hullsOf(line, of)) {
        const Pixmap picture = draw(hull, scale, 1, true).front();
        if (shape.empty()) shape = Pixmap(picture.width(), picture.height());
        // The hulls are merged pixel by pixel with no offset, so their pictures must match in
        // size.
        if (picture.width() != shape.width() || picture.height() != shape.height())
            line.fail(hull.name() + " has another frame size than the first hull");
        // Keeping the larger opacity joins the silhouettes without making overlapping soft edges
        // more solid.
        for (int y = 0; y < shape.height(); ++y)
            for (int x = 0; x < shape.width(); ++x)
                // The hulls' own edges, smoothed as drawn: a hard edge steps at the game's size.
                shape.pixel(x, y)[3] = std::max(shape.pixel(x, y)[3], picture.alpha(x, y));
    }
    // The dark interior: scorched plating, a little lighter towards the middle of each deck.
    Noise noise(7);
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x) {
            std::uint8_t* p = shape.pixel(x, y);
            if (p[3] == 0) continue;
            const double k = 1 + 0.25 * noise.fbm(x / (24.0 * scale), y / (24.0 * scale), 0.5, 3);
            // Clamped because the noise can lift a channel above 1, and a value over 255 would not
            // fit the byte it is cast to.
            const Rgba c = colour.scaled(k).clamped();
            p[0] = static_cast<std::uint8_t>(c.r * 255);
            p[1] = static_cast<std::uint8_t>(c.g * 255);
            p[2] = static_cast<std::uint8_t>(c.b * 255);
        }
    return {shape};
}

ArtFrames HullPainter::icon(const RecipeLine& line, double scale) {
    std::string of = line.text("of", "");
    double length = line.number("length", 40, 4, 400);
    line.finish();
    std::size_t colon = of.rfind(':');
    if (colon == std::string::npos) line.fail("of= is FILE:NAME, the file relative to this recipe");
    std::filesystem::path file = std::filesystem::path(line.where().substr(0, line.where().rfind(':'))).parent_path() / of.substr(0, colon);
    // Unlike hullsOf, this takes the first line with the name and stops.
    for (const RecipeLine& hull : Recipe::load(file.string()))
        if (hull.name() == of.substr(colon + 1)) {
            if (hull.kind() != "hull") line.fail(of + " is not a hull");
            double from = hull.number("from", 0), to = hull.number("to", 0);
            // The full length follows the same rule as designOf, so the zoom is right for hulls
            // given either way: a hull of 160 shown at 40 is drawn at 0.25.
            double full = hull.has("length") ? hull.number("length", 80) : to - from;
            return draw(hull, scale, length / full, true);
        }
    // The function has no value to return after this, so it relies on fail not returning.
    line.fail("no line " + of.substr(colon + 1) + " in " + file.string());
}

ArtFrames HullPainter::draw(const RecipeLine& line, double scale, double zoom, bool fitFrame) {
    Design h = designOf(line, scale, zoom, fitFrame);
    // A hull borrowed by icon or backing is left unfinished here, as those finish their own line
    // instead.
    if (!fitFrame) line.finish();
    Canvas canvas(h.frameW, h.frameH);
    Noise noise(h.seed);
    // Fine detail keeps its full scale down to a zoom of a quarter and shrinks below that: a zoom
    // of 0.1 draws it at 0.4.
    for (const Part& part : partsOf(h)) paintPart(canvas, h, part, scale * std::min(1.0, zoom * 4), noise);
    if (h.cockpit) paintCockpit(canvas, h);
    paintLights(canvas, h, scale * std::min(1.0, zoom * 4));
    paintEngines(canvas, h, scale * std::min(1.0, zoom * 4));
    return {canvas.toPixmap()};
}
