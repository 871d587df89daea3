/*
 * Composes larger pictures from lettering, simple shapes and the output of other painters. Words
 * pass from the stroke table through layout, which places them in pixels, to a routine that paints
 * glow, outline and face. The card and the portrait picture write recipe lines of their own for
 * the planet, hull and face painters, then blend the results onto a pixmap, where later layers
 * cover earlier ones. Sizes handed to those painters stay in game units, since they get the scale
 * as well; positions on the pixmap are already scaled.
 */
#include "MenuPainter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "Canvas.h"
#include "FacePainter.h"
#include "HullPainter.h"
#include "Lighting.h"
#include "Palette.h"
#include "PlanetPainter.h"
#include "Sdf.h"
#include "ToolRandom.h"

namespace {

using Stroke = std::vector<Point2>;

// Capitals as polylines on a 4 x 6 grid (x right, y down).
const std::map<char, std::vector<Stroke>>& strokeFont() {
    // Built on the first call and shared by later ones. Each inner list is one unbroken stroke, so
    // a letter such as A needs a second list for its bar. Glyphs must stay within 4 x 6, because
    // the layout takes that size for granted.
    static const std::map<char, std::vector<Stroke>> font = {
        {'A', {{{0, 6}, {2, 0}, {4, 6}}, {{1, 3.6}, {3, 3.6}}}},
        {'B', {{{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}}, {{0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}}}},
        {'C', {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}}}},
        {'D', {{{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 1}, {3, 0}, {0, 0}}}},
        {'E', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}}},
        {'F', {{{4, 0}, {0, 0}, {0, 6}}, {{0, 3}, {3, 3}}}},
        {'G', {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 3.5}, {2.5, 3.5}}}},
        {'H', {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}},
        {'I', {{{1, 0}, {3, 0}}, {{2, 0}, {2, 6}}, {{1, 6}, {3, 6}}}},
        {'J', {{{4, 0}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}},
        {'K', {{{0, 0}, {0, 6}}, {{4, 0}, {0, 3.5}}, {{1.3, 2.7}, {4, 6}}}},
        {'L', {{{0, 0}, {0, 6}, {4, 6}}}},
        {'M', {{{0, 6}, {0, 0}, {2, 3}, {4, 0}, {4, 6}}}},
        {'N', {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}},
        {'O', {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}}},
        {'P', {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}}},
        {'Q', {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}, {{2.5, 4.5}, {4, 6}}}},
        {'R', {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}, {{2, 3}, {4, 6}}}},
        {'S', {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}},
        {'T', {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}},
        {'U', {{{0, 0}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 0}}}},
        {'V', {{{0, 0}, {2, 6}, {4, 0}}}},
        {'W', {{{0, 0}, {1, 6}, {2, 3}, {3, 6}, {4, 0}}}},
        {'X', {{{0, 0}, {4, 6}}, {{4, 0}, {0, 6}}}},
        {'Y', {{{0, 0}, {2, 3}, {4, 0}}, {{2, 3}, {2, 6}}}},
        {'Z', {{{0, 0}, {4, 0}, {0, 6}, {4, 6}}}},
    };
    return font;
}

// The strokes of a word set in capitals of height h (pixels), centred on (cx, cy).
// The width of a word laid out by layWord in letters h high.
double wordWidth(const std::string& word, double h) {
    // A letter is 4 grid units wide with a gap of 1.6 after it, which makes the step of 5.6.
    const double unit = h / 6, advance = 5.6 * unit, space = 3.5 * unit;
    double width = 0;
    for (char c : word) width += c == ' ' ? space : advance;
    // Drops the gap after the last letter so that the word centres on its ink. At h = 60 a unit is
    // 10, and "AB" gives 112 - 16 = 96: two letters of 40 and one gap of 16.
    return width - (advance - 4 * unit);
}

// Walks x along the word with the same steps as wordWidth; if the two differ, words go off centre.
// The recipe line is needed only to report a character the font lacks.
std::vector<Stroke> layWord(const RecipeLine& line, const std::string& word, double cx, double cy, double h) {
    const double unit = h / 6, advance = 5.6 * unit, space = 3.5 * unit;
    double x = cx - wordWidth(word, h) / 2;
    std::vector<Stroke> strokes;
    for (char c : word) {
        if (c == ' ') {
            x += space;
            continue;
        }
        // Lower case letters are accepted and drawn as capitals. The cast to unsigned char matters
        // because toupper is undefined for negative values other than EOF.
        const auto found = strokeFont().find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        // This relies on fail not returning, as the iterator is dereferenced right after.
        if (found == strokeFont().end()) line.fail(std::string("no letter for '") + c + "'");
        for (const auto& s : found->second) {
            Stroke placed;
            for (const auto& p : s) placed.push_back({x + p.x * unit, cy - h / 2 + p.y * unit});
            strokes.push_back(placed);
        }
        x += advance;
    }
    return strokes;
}

// The smallest distance joins the strokes into one shape. Without strokes the result stays at 1e9,
// far outside, so nothing is painted.
double strokesDistance(const std::vector<Stroke>& strokes, double x, double y, double half) {
    double d = 1e9;
    for (const auto& s : strokes) d = std::min(d, Sdf::polyline(x, y, s, half));
    return d;
}

// Bevelled copper letters: a dark outline, a glow behind, the face lit from the game's light.
void drawLetters(Canvas& c, const std::vector<Stroke>& strokes, double half, double top, double bottom) {
    // The three fills below share this distance and go from the widest to the narrowest, each
    // covering the middle of the one before. Any other order would hide the face.
    const auto dist = [&](double x, double y) { return strokesDistance(strokes, x, y, half); };
    // Grows the letters by 2.2 half widths. The d passed to the colour belongs to the grown shape,
    // so the glow rises from 0 at its outer edge to 0.22 at the letter's own edge.
    c.fill([&](double x, double y) { return dist(x, y) - half * 2.2; },
           [&](double, double, double d) { return Palette::flame().withAlpha(0.22 * std::clamp(-d / (half * 2.2), 0.0, 1.0)); });
    c.fill([&](double x, double y) { return dist(x, y) - half * 0.45; },
           [](double, double, double) { return Palette::copperDark().scaled(0.45); });
    c.fill(dist, [&](double x, double y, double d) {
        // Light copper at the top of the word running to dark at the bottom; the lower limit of 1
        // keeps a tiny word from dividing by zero.
        const double t = std::clamp((y - top) / std::max(1.0, bottom - top), 0.0, 1.0);
        Rgba face = Rgba::mix(Palette::copperLight(), Palette::copperDark(), t);
        const auto g = Lighting::gradient(dist, x, y);
        const double lit = -(g.x * Lighting::dirX + g.y * Lighting::dirY);
        // 0 on the edge and 1 from 0.8 of the half width inwards. It confines the bevel to the
        // border of a stroke, and the middle keeps the plain vertical blend.
        const double rim = std::clamp(-d / (half * 0.8), 0.0, 1.0);
        return face.scaled(1 + 0.35 * lit * (1 - rim)).clamped();
    });
}

// Blends src over dst with its top left corner at (dx, dy). Offsets may be negative, and whatever
// falls outside dst is cut off.
void overlay(Pixmap& dst, const Pixmap& src, int dx, int dy) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const int tx = x + dx, ty = y + dy;
            if (tx < 0 || ty < 0 || tx >= dst.width() || ty >= dst.height()) continue;
            const std::uint8_t* s = src.pixel(x, y);
            std::uint8_t* d = dst.pixel(tx, ty);
            const double sa = s[3] / 255.0, da = d[3] / 255.0;
            // Colours are stored without alpha multiplied in, so the weighted sum is divided by
            // the combined alpha. Half transparent 200 over opaque 100 gives 150; over an empty
            // pixel it stays 200 with the source's alpha.
            const double oa = sa + da * (1 - sa);
            // Both pixels are fully transparent: the division would be by zero, and there is
            // nothing to change.
            if (oa <= 0) continue;
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<std::uint8_t>(std::lround((s[k] * sa + d[k] * da * (1 - sa)) / oa));
            d[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
        }
}

// Builds the line another painter will read, with its values as text just as a recipe would give
// them. It takes over the outer line's place and name, so the new line is still tied to the recipe
// entry it came from.
RecipeLine inner(const RecipeLine& outer, const std::string& kind,
                 const std::vector<std::pair<std::string, std::string>>& keys) {
    RecipeLine line(outer.where(), 0, outer.name(), kind);
    for (const auto& [k, v] : keys) line.set(k, v);
    return line;
}

ArtFrames logo(const RecipeLine& line, double scale) {
    const int w = pixelsFor(line.number("w", 600, 40, 2000), scale), h = pixelsFor(line.number("h", 150, 20, 800), scale);
    const std::string text = line.text("text", "VELLUMAR"), sub = line.text("sub", "");
    line.finish();
    Canvas c(w, h);
    // As tall as the height allows, unless the word would then not fit the width.
    double units = 0;
    // The word's width in grid units, with the same steps as wordWidth, which cannot be called yet
    // because the letter height is still unknown. The 1.6 taken off below is the gap after the
    // last letter.
    for (char ch : text) units += ch == ' ' ? 3.5 : 5.6;
    units -= 1.6;
    // For "VELLUMAR" the width is 43.2 units. In 600 x 150 pixels without a smaller line, the
    // height would allow 82.5 but the width only 540 / 43.2 * 6 = 75, so 75 is used. With a
    // smaller line the height's limit of 72 decides.
    const double letterH = std::min(h * (sub.empty() ? 0.55 : 0.48), w * 0.9 / units * 6);
    const double cy = h * (sub.empty() ? 0.5 : 0.4);
    const auto strokes = layWord(line, text, w / 2.0, cy, letterH);
    drawLetters(c, strokes, letterH * 0.075, cy - letterH / 2, cy + letterH / 2);
    if (!sub.empty()) {
        const double subH = h * 0.13, subY = h * 0.82;
        // One bar on either side of the smaller line, running from 0.176 to 0.4 of the width away
        // from the centre. The space between them is left for the word.
        const double bar = w * 0.32;
        for (double side : {-1.0, 1.0})
            c.fill([&](double x, double y) { return Sdf::segment(x, y, {w / 2.0 + side * bar * 0.55, subY}, {w / 2.0 + side * bar * 1.25, subY}, scale); },
                   [](double, double, double) { return Palette::glass().withAlpha(0.8); });
        drawLetters(c, layWord(line, sub, w / 2.0, subY, subH), subH * 0.09, subY - subH / 2, subY + subH / 2);
    }
    return {c.toPixmap()};
}

// Deep space with a few stars, inside a copper frame.
void cardBacking(Canvas& c, double scale, unsigned seed) {
    const double w = c.width(), h = c.height(), r = 10 * scale, border = 3 * scale;
    const auto box = [&](double x, double y) { return Sdf::box(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, r); };
    c.fill(box, [&](double, double y, double) { return Rgba::mix(Palette::hex(0x1A2438), Palette::space(), y / h); });
    // The caller's fixed seed decides the stars. Each takes three numbers in the order x, y,
    // brightness, so adding or reordering a draw changes the whole sky.
    ToolRandom random(seed);
    for (int i = 0; i < 140; ++i) {
        const double sx = random.unit() * w, sy = random.unit() * h, b = 0.3 + 0.7 * random.unit();
        // The larger of two distances is the overlap of the shapes: a star shows only where it
        // also lies inside the box shrunk by the border, and never under the frame.
        c.fill([&](double x, double y) { return std::max(Sdf::circle(x, y, sx, sy, 0.6 * scale), box(x, y) + border); },
               [&](double, double, double) { return Rgba{0.85, 0.9, 1.0, b}; });
    }
    // Shifting the distance by half the border centres the ring within the border's width, so the
    // frame lies inside the box's outline and does not spill over it.
    c.fill([&](double x, double y) { return Sdf::ring(box(x, y) + border / 2, border / 2); },
           [&](double x, double y, double) {
               return Rgba::mix(Palette::copperLight(), Palette::copperDark(), std::clamp((x / w + y / h) / 2, 0.0, 1.0));
           });
}

ArtFrames card(const RecipeLine& line, double scale) {
    const double wu = line.number("w", 560, 100, 1200), hu = line.number("h", 250, 60, 800);
    const std::string style = line.text("style", "campaign");
    line.finish();
    // Must stay ahead of the choice below, which treats everything but campaign as trade.
    if (style != "campaign" && style != "trade") line.fail("style must be campaign or trade");
    const bool campaign = style == "campaign";
    Canvas c(pixelsFor(wu, scale), pixelsFor(hu, scale));
    cardBacking(c, scale, campaign ? 901 : 902);
    // From here the layers are pixmaps, because the other painters return finished pictures: the
    // planet goes down first, the hull over it, the title last.
    Pixmap picture = c.toPixmap();
    const double planetSize = hu * 0.78;
    const Pixmap planet = PlanetPainter::paint(inner(line, "planet", {{"size", std::to_string(planetSize)},
                                                                      {"type", campaign ? "lava" : "ocean"},
                                                                      {"atmosphere", "0.5"},
                                                                      {"clouds", campaign ? "0" : "0.4"},
                                                                      {"cracks", campaign ? "yes" : "no"},
                                                                      {"seed", campaign ? "31" : "32"}}),
                                               scale)[0];
    // Centres the planet by the size of the picture it got back, not by the size it asked for, so
    // any margin the painter adds does not shift it.
    overlay(picture, planet, static_cast<int>(wu * 0.22 * scale - planet.width() / 2.0),
            static_cast<int>(hu * 0.5 * scale - planet.height() / 2.0));
    const Pixmap hull = HullPainter::paint(inner(line, "hull", {{"length", std::to_string(wu * 0.34)},
                                                                {"width", std::to_string(hu * (campaign ? 0.22 : 0.3))},
                                                                {"nose", campaign ? "0.8" : "0.4"},
                                                                {"span", campaign ? "0.7" : "0.3"},
                                                                {"pods", campaign ? "0" : "4"},
                                                                {"engines", campaign ? "2" : "3"},
                                                                {"lights", "3"},
                                                                {"accent", campaign ? "fail" : "copper"},
                                                                {"seed", campaign ? "41" : "42"}}),
                                           scale)[0];
    overlay(picture, hull, static_cast<int>(wu * 0.48 * scale - hull.width() / 2.0),
            static_cast<int>(hu * 0.42 * scale - hull.height() / 2.0));
    Canvas title(picture.width(), picture.height());
    // The title stands right of the ship, ending a margin short of the card's rim.
    const std::string word = campaign ? "CAMPAIGN" : "FREE TRADE";
    // The lettering is drawn straight into pixels, so unlike the sizes given to the planet and the
    // hull these values include the scale.
    const double letterH = hu * 0.13 * scale, ty = hu * 0.78 * scale;
    // On a 560 x 250 card at scale 1, "CAMPAIGN" is 234 wide and may be centred up to 532 - 117 =
    // 415, so it keeps 414.4. "FREE TRADE" is about 283 wide and moves left to about 390.
    const double tx = std::min(wu * 0.74 * scale, picture.width() * 0.95 - wordWidth(word, letterH) / 2);
    drawLetters(title, layWord(line, word, tx, ty, letterH), letterH * 0.08,
                ty - letterH / 2, ty + letterH / 2);
    overlay(picture, title.toPixmap(), 0, 0);
    return {picture};
}

ArtFrames figure(const RecipeLine& line, double scale) {
    const double wu = line.number("w", 700, 100, 1600), hu = line.number("h", 400, 100, 1000);
    const double size = line.number("size", 240, 40, 800);
    // Kept as text because it is only handed on to the portrait's line.
    const std::string seed = line.text("seed", "7");
    line.finish();
    Canvas c(pixelsFor(wu, scale), pixelsFor(hu, scale));
    // The portrait's right side ends 50 units left of the picture's middle, and the backing
    // reaches 6 units beyond it all round. With w = 700 and size = 240 the centre is at 180 and
    // the backing spans 54 to 306.
    const double cx = (wu / 2 - 50 - size / 2) * scale, cy = hu / 2 * scale, half = size / 2 * scale + 6 * scale;
    c.fill([&](double x, double y) { return Sdf::box(x, y, cx, cy, half, half, 6 * scale); },
           [](double, double, double) { return Palette::panelDark(); });
    Pixmap picture = c.toPixmap();
    const Pixmap face = FacePainter::paint(inner(line, "portrait", {{"size", std::to_string(size)},
                                                                    {"seed", seed},
                                                                    {"style", "4"},
                                                                    {"visor", "yes"}}),
                                           scale)[0];
    overlay(picture, face, static_cast<int>(cx - face.width() / 2.0), static_cast<int>(cy - face.height() / 2.0));
    // The frame has a layer of its own so that it can go on after the face and cover whatever of
    // the face reaches under it.
    Canvas frame(picture.width(), picture.height());
    frame.fill([&](double x, double y) { return Sdf::ring(Sdf::box(x, y, cx, cy, half, half, 6 * scale), 2.5 * scale); },
               [](double, double, double) { return Palette::copper(); });
    overlay(picture, frame.toPixmap(), 0, 0);
    return {picture};
}

// A pointy-top hexagon's distance, for cells of circumradius r centred on (cx, cy).
double hexDistance(double x, double y, double cx, double cy, double r) {
    const double dx = std::abs(x - cx), dy = std::abs(y - cy);
    return std::max(dx * 0.8660254 + dy * 0.5, dy) - r;
}

ArtFrames hexgrid(const RecipeLine& line, double scale) {
    const double wu = line.number("w", 800, 50, 2000), hu = line.number("h", 600, 50, 2000);
    const double cell = line.number("cell", 22, 6, 100) * scale;
    line.finish();
    Canvas c(pixelsFor(wu, scale), pixelsFor(hu, scale));
    const double w = c.width(), h = c.height(), rowStep = cell * 1.5, colStep = cell * 1.7320508;
    // Distance to the closest cell outline: taking the absolute value makes the outline itself
    // zero, from inside and outside a cell alike. Only the 3 x 3 cells around the pixel are tried,
    // which keeps the cost the same however large the grid is.
    const auto nearest = [&](double x, double y) {
        double best = 1e9;
        const int row = static_cast<int>(std::floor(y / rowStep));
        for (int r = row - 1; r <= row + 1; ++r) {
            // Odd rows sit half a column to the right. The bit test also holds for row -1, which
            // is reached at the top of the picture, where r % 2 would give -1.
            const double shift = (r & 1) ? colStep / 2 : 0;
            // floor, not a plain cast: left of the first shifted cell the value is negative, and a
            // cast would round it up to column 0.
            const int col = static_cast<int>(std::floor((x - shift) / colStep));
            for (int k = col - 1; k <= col + 1; ++k)
                best = std::min(best, std::abs(hexDistance(x, y, k * colStep + shift, r * rowStep, cell)));
        }
        return best;
    };
    // How much of the grid shows: none in the middle, all of it near the edges.
    const auto edge = [&](double x, double y) {
        // Both run from 0 at the border to 1 in the middle, and the smaller one, the nearer side,
        // counts.
        const double ex = std::min(x, w - x) / (w * 0.5), ey = std::min(y, h - y) / (h * 0.5);
        // Reaches zero at 1 / 3.2 of the way to the middle. In a picture 800 pixels wide the grid
        // has faded out 125 pixels from the left and right sides.
        return std::clamp(1.0 - std::min(ex, ey) * 3.2, 0.0, 1.0);
    };
    c.fill([&](double x, double y) { return nearest(x, y) - 0.9 * scale; },
           [&](double x, double y, double) { return Palette::copperDark().withAlpha(0.75 * edge(x, y)); });
    c.fill([&](double x, double y) { return Sdf::ring(Sdf::box(x, y, w / 2, h / 2, w / 2 - 4 * scale, h / 2 - 4 * scale, 12 * scale), 1.5 * scale); },
           [](double, double, double) { return Palette::copper(); });
    return {c.toPixmap()};
}

}  // namespace

// These names must match the branches of paint, which draws the hexagon grid for a kind it does
// not know. A new kind has to be added in both places.
bool MenuPainter::paints(const std::string& kind) {
    return kind == "logo" || kind == "card" || kind == "figure" || kind == "hexgrid";
}

ArtFrames MenuPainter::paint(const RecipeLine& line, double scale) {
    const std::string& k = line.kind();
    if (k == "logo") return logo(line, scale);
    if (k == "card") return card(line, scale);
    if (k == "figure") return figure(line, scale);
    return hexgrid(line, scale);
}
