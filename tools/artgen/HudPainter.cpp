/*
 * Draws the interface's plates, bars, rules and light effects, one recipe line at a time. A caller
 * asks paints whether a kind belongs here, then paint hands the line to that kind's painter, with
 * sheen taking whatever the others did not. A painter reads its size through sizeOf and its other
 * options before finish, then draws on a canvas of that size, multiplying lengths given in units
 * by scale. plate and rim build on plateStyle and leave the drawing to FramePainter, while the
 * rest fill the canvas themselves. Still pieces return one picture, animated ones a picture per
 * frame.
 */
#include "HudPainter.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Canvas.h"
#include "FramePainter.h"
#include "Palette.h"
#include "Sdf.h"
#include "ToolRandom.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// The interface's chamfered, copper-bordered box over [x0, x1] x [y0, y1] of the picture.
FrameStyle plateStyle(double x0, double y0, double x1, double y1, double scale) {
    FrameStyle s;
    // Half the width and height, less one pixel, so the outline stays inside the box.
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hw = (x1 - x0) / 2 - 1, hh = (y1 - y0) / 2 - 1;
    // The corner cut is 8 units, but at most 45% of the shorter half side, so two cuts on one side
    // cannot meet. A box of 100 by 20 at scale 1 has hh = 9 and gets a cut of 4.05.
    const double cut = std::min(std::min(hw, hh) * 0.45, 8 * scale);
    // Both functions capture by value because the style outlives this call.
    s.shape = [=](double x, double y) { return Sdf::chamferBox(x, y, cx, cy, hw, hh, cut); };
    // Distance in pixels from the line of the corner cut: zero on it, negative towards the middle.
    // At (hw, hh - cut) from the centre, where the cut begins, the sum is exactly hw + hh - cut.
    s.corner = [=](double x, double y) { return (std::fabs(x - cx) + std::fabs(y - cy) - (hw + hh - cut)) / std::sqrt(2.0); };
    s.top = y0;
    s.bottom = y1;
    // The border never gets thinner than two pixels: scale 1 gives 2, scale 2 gives 2.5.
    s.borderWidth = std::max(2.0, 1.25 * scale);
    s.bevel = 2 * scale;
    s.fillTop = Palette::panel();
    s.fillBottom = Palette::panelDark();
    s.border = Palette::copper();
    s.borderLight = Palette::copperLight();
    s.borderDark = Palette::copperDark();
    s.gloss = 0.04;
    return s;
}

struct Size {
    int w, h;
};

Size sizeOf(const RecipeLine& line, double scale, double w, double h) {
    // The limits of 2 to 2000 apply to the units in the recipe, before scaling to pixels.
    return {pixelsFor(line.number("w", w, 2, 2000), scale), pixelsFor(line.number("h", h, 2, 2000), scale)};
}

Rgba colourOf(const RecipeLine& line, const std::string& fallback) { return Palette::named(line.text("colour", fallback)); }

}  // namespace

bool HudPainter::paints(const std::string& k) {
    // Keep this in step with the chain in paint: a kind listed here but not tested there would be
    // painted as a sheen.
    static const std::set<std::string> kinds = {"plate", "gauge",     "divider",  "rim",  "shade",
                                                "halo",  "scanlines", "backdrop", "sheen"};
    return kinds.count(k) != 0;
}

ArtFrames HudPainter::paint(const RecipeLine& line, double scale) {
    const std::string& k = line.kind();
    if (k == "plate") return plate(line, scale);
    if (k == "gauge") return gauge(line, scale);
    if (k == "divider") return divider(line, scale);
    if (k == "rim") return rim(line, scale);
    if (k == "shade") return shade(line, scale);
    if (k == "halo") return halo(line, scale);
    if (k == "scanlines") return scanlines(line, scale);
    if (k == "backdrop") return backdrop(line, scale);
    return sheen(line, scale);
}

ArtFrames HudPainter::plate(const RecipeLine& line, double scale) {
    const Size s = sizeOf(line, scale, 100, 100);
    const double top = line.number("top", 0, 0, 2000) * scale;
    const bool sunken = line.flag("sunken", false);
    line.finish();
    Canvas canvas(s.w, s.h);
    // However large top is, the plate keeps four pixels of height at the foot of the picture.
    FrameStyle style = plateStyle(0, std::min(top, s.h - 4.0), s.w, s.h, scale);
    // Swapping the fill colours puts the dark end at the top, and without gloss the plate reads as
    // a hollow.
    if (sunken) {
        style.sunken = true;
        style.fillTop = Palette::panelDark();
        style.fillBottom = Palette::panel();
        style.gloss = 0;
    }
    FramePainter::draw(canvas, style);
    return {canvas.toPixmap()};
}

ArtFrames HudPainter::gauge(const RecipeLine& line, double scale) {
    const Size s = sizeOf(line, scale, 150, 10);
    const Rgba colour = colourOf(line, "ok");
    const bool backing = line.flag("backing", false);
    line.finish();
    Canvas canvas(s.w, s.h);
    const double r = s.h / 2.0 - 0.5;
    auto shape = [&](double x, double y) { return Sdf::box(x, y, s.w / 2.0, s.h / 2.0, s.w / 2.0 - 0.5, s.h / 2.0 - 0.5, r * 0.6); };
    if (backing) {
        // A sunken trough: dark, with a copper lip that catches the light at the bottom.
        canvas.fill(shape, [&](double, double y, double d) {
            // d is negative inside the shape, so this picks the outermost unit as the lip.
            if (d > -scale) return Rgba::mix(Palette::copperDark(), Palette::copper(), y / s.h);
            return Rgba::mix(Palette::space(), Palette::panelDark(), y / s.h);
        });
    } else {
        // The lit fill: bright along its top, darker below, with a gloss line.
        canvas.fill(shape, [&](double, double y, double) {
            const double t = y / s.h;
            Rgba c = Rgba::mix(colour.scaled(1.35), colour.scaled(0.7), t);
            // The gloss is a band from 20% to 38% of the height, so y = 2 to 3.8 on a bar 10
            // pixels high.
            if (t > 0.2 && t < 0.38) c = Rgba::mix(c, Rgba{1, 1, 1, 1}, 0.35);
            return c;
        });
    }
    return {canvas.toPixmap()};
}

ArtFrames HudPainter::divider(const RecipeLine& line, double scale) {
    const Size s = sizeOf(line, scale, 124, 6);
    line.finish();
    Canvas canvas(s.w, s.h);
    const double cy = s.h / 2.0;
    // The rule starts 3 units in from each end, which leaves room for the end dots of radius 1.6.
    canvas.fill([&](double x, double y) { return Sdf::segment(x, y, {3.0 * scale, cy}, {s.w - 3.0 * scale, cy}, 0.75 * scale); },
                [&](double x, double, double) {
                    // edge is 0 at the ends and 0.5 in the middle. Times 6, the bright copper has
                    // faded to plain copper a sixth of the way in.
                    const double edge = std::min(x, s.w - x) / s.w;
                    return Rgba::mix(Palette::copperLight(), Palette::copper(), std::min(1.0, edge * 6));
                });
    for (double x : {3.0 * scale, s.w - 3.0 * scale})
        canvas.fill([&](double px, double py) { return Sdf::circle(px, py, x, cy, 1.6 * scale); },
                    [&](double, double, double) { return Palette::copperLight(); });
    return {canvas.toPixmap()};
}

ArtFrames HudPainter::rim(const RecipeLine& line, double scale) {
    const Size s = sizeOf(line, scale, 100, 100);
    const double border = line.number("border", 6, 1, 100) * scale;
    line.finish();
    Canvas canvas(s.w, s.h);
    FrameStyle style = plateStyle(0, 0, s.w, s.h, scale);
    // Copied before style.shape is replaced: the new function needs the old outline, and would
    // call itself if it went through the style.
    const auto outer = style.shape;
    const double cx = s.w / 2.0, cy = s.h / 2.0;
    // The window: the frame's own shape pulled in by the border.
    style.shape = [=](double x, double y) {
        // The larger of the outline and the negated window cuts the window out: at the centre the
        // window distance is negative, its negation positive, and so the point counts as outside.
        return std::max(outer(x, y), -Sdf::box(x, y, cx, cy, cx - border, cy - border, border * 0.5));
    };
    style.gloss = 0.02;
    FramePainter::draw(canvas, style);
    return {canvas.toPixmap()};
}

ArtFrames HudPainter::shade(const RecipeLine& line, double scale) {
    const Size s = sizeOf(line, scale, 48, 48);
    const double alpha = line.number("alpha", 0.72, 0, 1);
    line.finish();
    Canvas canvas(s.w, s.h);
    canvas.fill([&](double x, double y) { return Sdf::box(x, y, s.w / 2.0, s.h / 2.0, s.w / 2.0 - 1, s.h / 2.0 - 1, 3 * scale); },
                [&](double, double y, double) { return Rgba::mix(Palette::space(), Palette::panelDark(), y / s.h).withAlpha(alpha); });
    return {canvas.toPixmap()};
}

ArtFrames HudPainter::halo(const RecipeLine& line, double scale) {
    const Size s = sizeOf(line, scale, 52, 48);
    const Rgba colour = colourOf(line, "copper-light");
    const int frames = line.integer("frames", 5, 1, 32);
    line.finish();
    ArtFrames out;
    for (int f = 0; f < frames; ++f) {
        // Five frames give 0.35, 0.51, 0.68, 0.84 and 1. A single frame is fully bright, which
        // also avoids dividing by zero.
        const double k = frames == 1 ? 1 : 0.35 + 0.65 * f / (frames - 1.0);
        Canvas canvas(s.w, s.h);
        auto edge = [&](double x, double y) {
            // The outline sits 3 units in, so the glow outside it fits in the picture.
            return Sdf::box(x, y, s.w / 2.0, s.h / 2.0, s.w / 2.0 - 3 * scale, s.h / 2.0 - 3 * scale, 4 * scale);
        };
        canvas.fill([&](double x, double y) { return Sdf::ring(edge(x, y), 3 * scale); },
                    [&](double, double, double d) { return colour.withAlpha(k * 0.5 * std::exp(-(d + 3 * scale) / (1.5 * scale))); },
                    Blend::add);
        // The crisp line goes over the glow, with normal blending instead of added light.
        canvas.fill([&](double x, double y) { return Sdf::ring(edge(x, y), 0.8 * scale); },
                    [&](double, double, double) { return colour.scaled(1.2).withAlpha(k); });
        out.push_back(canvas.toPixmap());
    }
    return out;
}

ArtFrames HudPainter::scanlines(const RecipeLine& line, double scale) {
    const Size s = sizeOf(line, scale, 100, 100);
    const int frames = line.integer("frames", 4, 1, 32);
    line.finish();
    ArtFrames out;
    const double pitch = 4 * scale;
    for (int f = 0; f < frames; ++f) {
        Canvas canvas(s.w, s.h);
        // The shift stays below one pitch, and a frame after the last would match the first, so
        // the lines drift without a jump.
        const double shift = pitch * f / frames;
        canvas.wash([&](double, double y) {
            // Adding a pitch keeps the argument from going negative, where fmod would return a
            // negative remainder. With pitch 4, shift 3 and y = 0 the phase is 1 / 4.
            const double phase = std::fmod(y + pitch - shift, pitch) / pitch;
            const double line = phase < 0.35 ? 0.16 : 0.0;
            return Palette::glass().withAlpha(line);
        });
        out.push_back(canvas.toPixmap());
    }
    return out;
}

ArtFrames HudPainter::backdrop(const RecipeLine& line, double scale) {
    const Size s = sizeOf(line, scale, 100, 100);
    const Rgba colour = colourOf(line, "panel-light");
    const int frames = line.integer("frames", 4, 1, 32);
    const unsigned seed = static_cast<unsigned>(line.integer("seed", 1, 0, 1 << 30));
    line.finish();
    ToolRandom random(seed);
    // Drawn once before the frames, so the bands keep one slant throughout the animation.
    const double tilt = 0.3 + random.unit() * 0.5;
    ArtFrames out;
    for (int f = 0; f < frames; ++f) {
        Canvas canvas(s.w, s.h);
        const double phase = 2 * PI * f / frames;
        canvas.wash([&](double x, double y) {
            const double t = y / s.h;
            // The bands repeat every 14 * 2 pi, about 88 units, down the picture, and phase moves
            // them by one whole band over the frames.
            const double band = 0.5 + 0.5 * std::sin((y + x * tilt) / (14 * scale) + phase);
            Rgba c = Rgba::mix(colour.scaled(0.9), Palette::space(), t * 0.8);
            return Rgba::mix(c, colour.scaled(1.3), band * 0.18);
        });
        out.push_back(canvas.toPixmap());
    }
    return out;
}

ArtFrames HudPainter::sheen(const RecipeLine& line, double scale) {
    const Size s = sizeOf(line, scale, 50, 50);
    const int frames = line.integer("frames", 4, 1, 32);
    line.finish();
    ArtFrames out;
    for (int f = 0; f < frames; ++f) {
        Canvas canvas(s.w, s.h);
        // The streak is a line of constant x + y. In a picture of 50 by 50 pixels, four frames put
        // it at 12.5, 37.5, 62.5 and 87.5, evenly from corner to corner.
        const double centre = (s.w + s.h) * (f + 0.5) / frames;
        canvas.wash([&](double x, double y) {
            const double d = std::fabs(x + y - centre) / (6 * scale);
            return Rgba{1, 1, 1, 0.10 * std::exp(-d * d)};
        });
        out.push_back(canvas.toPixmap());
    }
    return out;
}
