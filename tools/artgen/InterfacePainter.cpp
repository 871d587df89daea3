/*
 * Draws the pieces of the interface, such as panels, buttons, tick boxes, badges and pointers,
 * each as a single picture. paint picks a method by the line's kind, and that method reads its
 * fields before line.finish(), then makes a canvas and draws on it. Framed pieces fill in a
 * FrameStyle, mostly starting from boxStyle, change what differs and pass it to
 * FramePainter::draw; glyphs and marks go on top afterwards. The rest fill distance shapes
 * straight onto the canvas. After pixelsFor, widths and heights are pixels, while other lengths in
 * layout units still have to be multiplied by scale.
 */
#include "InterfacePainter.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "FramePainter.h"
#include "Palette.h"
#include "Sdf.h"

namespace {

constexpr double MAX_DOT_RADIUS = 6;  // layout units: a lit row's radio dot at most
constexpr double DOT_MARGIN = 6;      // and how far it keeps from the row's left edge

// The chamfered box that fills a w x h picture with a one-pixel margin for the soft edge.
FrameStyle boxStyle(int w, int h, double scale, double cutUnits) {
    FrameStyle s;
    double cx = w / 2.0, cy = h / 2.0, hw = w / 2.0 - 1, hh = h / 2.0 - 1;
    // The cut is held to 0.45 of the shorter half side, so that cuts can't meet on a thin box. At
    // scale 1 a 180 x 44 button keeps its 7 units, since 21 * 0.45 = 9.45, but one 16 high gets 7
    // * 0.45 = 3.15.
    double cut = std::min(std::min(hw, hh) * 0.45, cutUnits * scale);
    // These functions capture by value because they live on in the returned style, after the
    // locals here are gone.
    s.shape = [=](double x, double y) { return Sdf::chamferBox(x, y, cx, cy, hw, hh, cut); };
    s.corner = [=](double x, double y) {
        // Distance to the slanted line of the cut alone: |dx| + |dy| equals hw + hh - cut along
        // it, and the root of 2 turns that sum into a true length. It is zero on the cut and
        // negative towards the middle.
        return (std::fabs(x - cx) + std::fabs(y - cy) - (hw + hh - cut)) / std::sqrt(2.0);
    };
    s.top = 0;
    s.bottom = h;
    s.borderWidth = std::max(2.0, 1.25 * scale);
    s.bevel = 2 * scale;
    s.fillTop = Palette::panelLight();
    s.fillBottom = Palette::panelDark();
    s.border = Palette::copper();
    s.borderLight = Palette::copperLight();
    s.borderDark = Palette::copperDark();
    return s;
}

// A button pointing right: cut corners on the left, a blunt arrow head on the right. A
// mirrored copy points left, for a pair like OK and Cancel.
void arrowShape(FrameStyle& s, int w, int h) {
    double x0 = 1, x1 = w - 1.0, y0 = 1, y1 = h - 1.0, cy = h / 2.0, cut = (y1 - y0) * 0.22;
    // Both the head and the cuts follow the height, so a wider button only grows a longer body. At
    // 44 pixels high the cut is 9.24 and the head 18.9.
    double head = (y1 - y0) * 0.45;
    std::vector<Point2> outline = {{x0 + cut, y0}, {x1 - head, y0}, {x1, cy}, {x1 - head, y1},
                                   {x0 + cut, y1}, {x0, y1 - cut}, {x0, y0 + cut}};
    s.shape = [outline](double x, double y) { return Sdf::polygon(x, y, outline); };
    // The function from boxStyle measures the cuts of the chamfered box, which this outline no
    // longer has. For the same reason arrowShape must run after boxStyle.
    s.corner = nullptr;
}

// A copper triangle in the middle of a small button: the amount arrows of the shop rows.
void arrowGlyph(Canvas& canvas, int w, int h, bool up) {
    const double cx = w / 2.0, cy = h / 2.0, half = std::min(w, h) * 0.28, rise = half * 0.8;
    // y runs down, so the tip of an up arrow has the smaller y. The triangle is centred by its
    // height: on a 20 x 20 button it is 11.2 wide and about 9 high.
    const double tip = up ? cy - rise : cy + rise, base = up ? cy + rise : cy - rise;
    const std::vector<Point2> triangle = {{cx, tip}, {cx + half, base}, {cx - half, base}};
    canvas.fill([&](double x, double y) { return Sdf::polygon(x, y, triangle); },
                [&](double, double y, double) { return Rgba::mix(Palette::copperLight(), Palette::copper(), y / h); });
}

// Overwrites colours outright, so it comes after the button's own fills and before applyAccent.
// "normal" changes nothing, and an unknown state is refused.
void applyState(FrameStyle& s, const std::string& state, const RecipeLine& line) {
    if (state == "over") {
        s.fillTop = Palette::hex(0x4A5C76);
        s.fillBottom = Palette::hex(0x222B39);
        s.border = Palette::copperLight();
        s.borderLight = Palette::hex(0xFFE4CC);
        s.glow = 0.22;
    } else if (state == "disabled") {
        s.fillTop = Palette::hex(0x2B3038);
        s.fillBottom = Palette::hex(0x1A1D22);
        s.border = Palette::disabled();
        s.borderLight = Palette::disabled().scaled(1.2);
        s.borderDark = Palette::disabled().scaled(0.6);
        s.gloss = 0.02;
        s.innerLine = 0.15;
    } else if (state != "normal") {
        line.fail("state must be normal, over or disabled");
    }
}

void applyAccent(FrameStyle& s, const std::string& accent, const RecipeLine& line) {
    if (accent == "none") return;
    if (accent != "ok" && accent != "fail") line.fail("accent must be none, ok or fail");
    Rgba signal = accent == "ok" ? Palette::ok() : Palette::fail();
    // The signal is mixed into whatever border the state left, so a disabled or hovered button
    // keeps its look under the tint. Run before applyState, the tint would be lost in the states
    // that set their own border.
    s.border = Rgba::mix(s.border, signal, 0.55);
    s.borderLight = Rgba::mix(s.borderLight, signal.scaled(1.3), 0.5);
    s.borderDark = Rgba::mix(s.borderDark, signal.scaled(0.5), 0.5);
}

ArtFrames one(const Canvas& c) { return {c.toPixmap()}; }

// Flips the finished pixels, four bytes at a time, so shading and glyph are turned over along with
// the outline.
Pixmap mirrored(const Pixmap& p) {
    Pixmap out(p.width(), p.height());
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const std::uint8_t* from = p.pixel(p.width() - 1 - x, y);
            std::copy(from, from + 4, out.pixel(x, y));
        }
    return out;
}

}  // namespace

ArtFrames InterfacePainter::paint(const RecipeLine& line, double scale) {
    if (line.kind() == "panel") return panel(line, scale);
    if (line.kind() == "blank") return blank(line, scale);
    if (line.kind() == "button") return button(line, scale);
    if (line.kind() == "tickbox") return tickbox(line, scale);
    if (line.kind() == "busy") return busy(line, scale);
    if (line.kind() == "choice") return choice(line, scale);
    if (line.kind() == "corner") return corner(line, scale);
    if (line.kind() == "marker") return marker(line, scale);
    // Whatever matches no kind above is drawn as a badge, so a new kind needs its own test before
    // this line.
    return badge(line, scale);
}

ArtFrames InterfacePainter::panel(const RecipeLine& line, double scale) {
    int w = pixelsFor(line.number("w", 360, 8, 2000), scale), h = pixelsFor(line.number("h", 240, 8, 2000), scale);
    bool title = line.flag("title", false);
    // A clear panel is its rim alone: what other menus show inside it stays visible.
    bool clear = line.flag("clear", false);
    unsigned seed = static_cast<unsigned>(line.integer("seed", 1, 0, 1 << 30));
    line.finish();
    Canvas canvas(w, h);
    FrameStyle s = boxStyle(w, h, scale, 12);
    s.fillTop = Palette::panel();
    s.fillBottom = Palette::panelDark();
    s.gloss = 0.03;
    s.clear = clear;
    if (clear) s.innerLine = 0;
    s.seed = seed;
    FramePainter::draw(canvas, s);
    if (title) {  // a darker title strip under the top border, ruled off in copper
        // The strip takes 22 units but at most 0.3 of the height, so on a low panel it leaves most
        // of the room below. The inset keeps it clear of the border: a border 2 pixels wide gives
        // 6.4 pixels.
        double stripe = std::min(h * 0.3, 22 * scale), inset = s.borderWidth * 2.2 + 2;
        // Adding to a signed distance shrinks the shape, here by the inset on all sides.
        auto inner = [&](double x, double y) { return s.shape(x, y) + inset; };
        // The larger of two distances is the overlap of two shapes: inside the shrunken panel and
        // above the stripe line. The rule below is cut out likewise, as a band 0.75 units thick
        // around that line.
        canvas.fill([&](double x, double y) { return std::max(inner(x, y), y - stripe); },
                    [&](double, double, double) { return Palette::panelDark().withAlpha(0.55); });
        canvas.fill([&](double x, double y) { return std::max(inner(x, y), std::fabs(y - stripe) - 0.75 * scale / 2); },
                    [&](double, double, double) { return Palette::copper().withAlpha(0.8); });
    }
    return one(canvas);
}

// Nothing is drawn. The size has the same defaults and limits as a panel's, so a blank can take
// the place of a panel with the same w and h.
ArtFrames InterfacePainter::blank(const RecipeLine& line, double scale) {
    int w = pixelsFor(line.number("w", 360, 8, 2000), scale), h = pixelsFor(line.number("h", 240, 8, 2000), scale);
    line.finish();
    return one(Canvas(w, h));
}

ArtFrames InterfacePainter::button(const RecipeLine& line, double scale) {
    int w = pixelsFor(line.number("w", 180, 8, 2000), scale), h = pixelsFor(line.number("h", 44, 8, 2000), scale);
    std::string state = line.text("state", "normal"), accent = line.text("accent", "none");
    std::string shape = line.text("shape", "plain");
    std::string glyph = line.text("glyph", "none");
    bool mirror = line.flag("mirror", false);
    line.finish();
    if (glyph != "none" && glyph != "up" && glyph != "down") line.fail("glyph must be none, up or down");
    Canvas canvas(w, h);
    FrameStyle s = boxStyle(w, h, scale, 7);
    s.fillTop = Palette::hex(0x3B485C);
    s.fillBottom = Palette::hex(0x1B222D);
    s.innerLine = 0.22;
    s.bevel = 1.5 * scale;
    if (shape == "arrow") arrowShape(s, w, h);
    else if (shape != "plain") line.fail("shape must be plain or arrow");
    // State first, then accent, because the accent tints the border colours the state has set.
    applyState(s, state, line);
    applyAccent(s, accent, line);
    FramePainter::draw(canvas, s);
    if (glyph != "none") arrowGlyph(canvas, w, h, glyph == "up");
    // Mirroring comes last, so it takes in the frame and the glyph together.
    if (mirror) return {mirrored(canvas.toPixmap())};
    return one(canvas);
}

ArtFrames InterfacePainter::tickbox(const RecipeLine& line, double scale) {
    int size = pixelsFor(line.number("size", 26, 8, 400), scale);
    bool ticked = line.flag("ticked", false);
    line.finish();
    Canvas canvas(size, size);
    FrameStyle s = boxStyle(size, size, scale, 4);
    // The darker colour is on top, the reverse of a raised panel, which goes with the sunken bevel
    // to make the box look hollow.
    s.fillTop = Palette::panelDark();
    s.fillBottom = Palette::panel();
    s.sunken = true;
    s.gloss = 0;
    s.innerLine = 0;
    s.corner = nullptr;
    FramePainter::draw(canvas, s);
    if (ticked) {
        // The tick's points are laid out for a 26 pixel box, and k stretches them to the real
        // size.
        double k = size / 26.0;
        std::vector<Point2> tick = {{7 * k, 13.5 * k}, {11 * k, 18 * k}, {19.5 * k, 7.5 * k}};
        canvas.fill([&](double x, double y) { return Sdf::polyline(x, y, tick, 4.5 * k); },
                    [&](double, double, double d) { return Palette::copperLight().withAlpha(0.35 * std::exp(-(d + 4.5 * k) / (2 * k))); },
                    Blend::add);
        canvas.fill([&](double x, double y) { return Sdf::polyline(x, y, tick, 1.7 * k); },
                    [&](double, double y, double) { return Rgba::mix(Palette::copperLight(), Palette::copper(), y / size); });
    }
    return one(canvas);
}

ArtFrames InterfacePainter::badge(const RecipeLine& line, double scale) {
    int size = pixelsFor(line.number("size", 36, 8, 400), scale);
    std::string mark = line.text("mark", "ok");
    line.finish();
    if (mark != "ok" && mark != "fail" && mark != "goal") line.fail("mark must be ok, fail or goal");
    Canvas canvas(size, size);
    double c = size / 2.0, r = size / 2.0 - 1, k = size / 36.0;
    FrameStyle s;
    s.shape = [=](double x, double y) { return Sdf::circle(x, y, c, c, r); };
    s.top = 0;
    s.bottom = size;
    s.fillTop = Palette::panel();
    s.fillBottom = Palette::panelDark();
    s.border = Palette::copper();
    s.borderLight = Palette::copperLight();
    s.borderDark = Palette::copperDark();
    s.borderWidth = 2.5 * k;
    s.bevel = 3 * k;
    s.innerLine = 0.3;
    FramePainter::draw(canvas, s);
    Rgba signal = mark == "ok" ? Palette::ok() : mark == "goal" ? Palette::copperLight() : Palette::fail();
    // Each mark is a set of open lines on a 36 unit grid: one bent line for the check, a shaft and
    // a head for the arrow, two crossing lines for the cross.
    std::vector<std::vector<Point2>> strokes;
    if (mark == "ok") strokes = {{{11 * k, 18.5 * k}, {16 * k, 24 * k}, {25.5 * k, 12 * k}}};
    // A goal still ahead: an arrow onwards, where a check would tell of one done.
    else if (mark == "goal") strokes = {{{10 * k, 18 * k}, {25 * k, 18 * k}}, {{19 * k, 12 * k}, {25 * k, 18 * k}, {19 * k, 24 * k}}};
    else strokes = {{{12 * k, 12 * k}, {24 * k, 24 * k}}, {{24 * k, 12 * k}, {12 * k, 24 * k}}};
    auto dist = [&](double x, double y, double half) {
        double d = 1e30;
        // The smallest distance joins the strokes into one shape. Filled one by one, the additive
        // glow would count twice where the lines of the cross meet.
        for (const auto& stroke : strokes) d = std::min(d, Sdf::polyline(x, y, stroke, half));
        return d;
    };
    canvas.fill([&](double x, double y) { return dist(x, y, 6 * k); },
                [&](double, double, double d) { return signal.withAlpha(0.45 * std::exp(-(d + 6 * k) / (2.5 * k))); }, Blend::add);
    canvas.fill([&](double x, double y) { return dist(x, y, 2.2 * k); },
                [&](double, double y, double) { return Rgba::mix(signal.scaled(1.25), signal.scaled(0.85), y / size); });
    return one(canvas);
}

ArtFrames InterfacePainter::busy(const RecipeLine& line, double scale) {
    int size = pixelsFor(line.number("size", 40, 8, 400), scale);
    line.finish();
    Canvas canvas(size, size);
    const double c = size / 2.0, k = size / 40.0;
    const int dots = 8;
    // Angles start at the right and run clockwise, as y points down. The first dot has t = 1/8,
    // radius 2.4k and opacity 0.34; the last has t = 1, radius 3.8k and full opacity. With its
    // glow the last reaches 14 + 3.8 + 2 = 19.8 of the 20 units from the centre, so larger dots or
    // a wider ring would be clipped.
    for (int i = 0; i < dots; ++i) {
        // The dots brighten round the ring, the last one the brightest: the sign of a wait.
        const double angle = 2 * 3.14159265358979 * i / dots, t = (i + 1.0) / dots;
        const double x = c + std::cos(angle) * 14 * k, y = c + std::sin(angle) * 14 * k, r = (2.2 + 1.6 * t) * k;
        canvas.fill([&](double px, double py) { return Sdf::circle(px, py, x, y, r + 2 * k); },
                    [&](double, double, double d) {
                        return Palette::copperLight().withAlpha(0.3 * t * std::exp(-(d + 2 * k) / k));
                    },
                    Blend::add);
        canvas.fill([&](double px, double py) { return Sdf::circle(px, py, x, y, r); },
                    [&](double, double py, double) {
                        // The blend runs over the dot's own height, 0 at its top and 1 at its
                        // bottom, so each dot is shaded alike wherever it sits on the ring.
                        return Rgba::mix(Palette::copperLight(), Palette::copper(), (py - y + r) / (2 * r))
                            .withAlpha(0.25 + 0.75 * t);
                    });
    }
    return one(canvas);
}

ArtFrames InterfacePainter::choice(const RecipeLine& line, double scale) {
    int w = pixelsFor(line.number("w", 320, 8, 2000), scale), h = pixelsFor(line.number("h", 24, 8, 400), scale);
    bool filled = line.flag("filled", false);
    // Clear space under the box: a strip that stands at the top of a taller frame, whose
    // size places what lines up with the frame (a panel's scroll slider beside its list).
    int below = pixelsFor(line.number("below", 0, 0, 2000), scale);
    line.finish();
    Canvas canvas(w, h + below);
    // The frame is built for h alone, not for the whole canvas, so the space below stays clear.
    FrameStyle s = boxStyle(w, h, scale, 4);
    s.bevel = scale;
    s.borderWidth = std::max(1.5, 0.75 * scale);
    s.gloss = filled ? 0.05 : 0;
    s.innerLine = filled ? 0.2 : 0;
    s.corner = nullptr;
    if (filled) {
        s.fillTop = Palette::hex(0x3B485C);
        s.fillBottom = Palette::hex(0x253041);
    } else {
        // The empty slot is a dim well that the list's entries cover.
        s.fillTop = Palette::panelDark().withAlpha(0.75);
        s.fillBottom = Palette::panel().withAlpha(0.75);
        s.border = Palette::copperDark();
        s.borderLight = Palette::copperDark().scaled(1.2);
        s.borderDark = Palette::copperDark().scaled(0.7);
        s.sunken = true;
    }
    FramePainter::draw(canvas, s);
    if (filled) {  // a radio dot at the left end
        // A tall row keeps a small dot in its margin, clear of the text and pictures it holds.
        const double fullR = h * 0.22, r = std::min(fullR, MAX_DOT_RADIUS * scale);
        // At scale 1 a 24 pixel row has a dot of radius 5.28 centred at x = 14. A 60 pixel row
        // would want 13.2, is held to 6, and has its centre at 12, which leaves 6 units to the
        // left edge. The change comes at a height of about 27 units.
        const double cy = h / 2.0, cx = r < fullR ? r + DOT_MARGIN * scale : h / 2.0 + 2 * scale;
        canvas.fill([&](double x, double y) { return Sdf::ring(Sdf::circle(x, y, cx, cy, r), 0.6 * scale); },
                    [&](double, double, double) { return Palette::copper(); });
        canvas.fill([&](double x, double y) { return Sdf::circle(x, y, cx, cy, r * 0.5); },
                    [&](double, double, double) { return Palette::copperLight(); });
    }
    return one(canvas);
}

ArtFrames InterfacePainter::corner(const RecipeLine& line, double scale) {
    int size = pixelsFor(line.number("size", 16, 4, 400), scale);
    line.finish();
    Canvas canvas(size, size);
    // The middle line lies half a stroke and half a pixel in from the edge, so the bright stroke's
    // outer side runs 0.5 pixels inside the picture: at 16 pixels, 1.9 - 1.4.
    const double k = size / 16.0, half = 1.4 * k, e = half + 0.5;
    // An L whose corner is the picture's top-left pixel: the band's corner sits on it.
    std::vector<Point2> arm = {{size - 1.0, e}, {e, e}, {e, size - 1.0}};
    // The dark underlay is k wider on each side and goes first, so the bright stroke leaves it
    // showing as a rim. On the outer sides the picture's edge trims it; on the inner sides it
    // shows in full.
    canvas.fill([&](double x, double y) { return Sdf::polyline(x, y, arm, half + k); },
                [&](double, double, double) { return Palette::space().withAlpha(0.8); });
    canvas.fill([&](double x, double y) { return Sdf::polyline(x, y, arm, half); },
                [&](double x, double y, double) {
                    return Rgba::mix(Palette::copperLight(), Palette::glass(), (x + y) / (2.0 * size));
                });
    return one(canvas);
}

ArtFrames InterfacePainter::marker(const RecipeLine& line, double scale) {
    int w = pixelsFor(line.number("w", 28, 4, 400), scale), h = pixelsFor(line.number("h", 20, 4, 400), scale);
    line.finish();
    Canvas canvas(w, h);
    const double k = scale;
    // A chevron pointing down, bright on a dark rim so that it reads at a third of its
    // opacity over any backdrop.
    std::vector<Point2> head = {{2 * k, 2 * k}, {w / 2.0, h - 2 * k}, {w - 2 * k, 2 * k}, {w / 2.0, h * 0.45}};
    // Subtracting from the distance grows the shape by 1.5 units all round. The points keep 2
    // units from the edges, so the rim still fits; widen one and the other has to follow.
    canvas.fill([&](double x, double y) { return Sdf::polygon(x, y, head) - 1.5 * k; },
                [&](double, double, double) { return Palette::space(); });
    canvas.fill([&](double x, double y) { return Sdf::polygon(x, y, head); },
                [&](double, double y, double) { return Rgba::mix(Palette::hex(0xFFE08A), Palette::flame(), y / h); });
    return one(canvas);
}
