/*
 * Paints each system that has places onto a pixmap of its own, then stacks those pixmaps from top
 * to bottom on one sheet and saves it as a PNG. Within a system the drawing runs back to front:
 * background, lanes, battle crosses, then places with their rings and numbers, so later layers
 * cover earlier ones. The shape helpers all draw through put, which does the clipping for them.
 */
#include "MapPreview.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct Colour {
    std::uint8_t r, g, b;
};

// Together with kMargin this puts a place at x 1000 on pixel 1000 * 0.2 + 30 = 230.
const double kScale = 0.2;  // preview pixels per map unit
const int kMargin = 30;

// Digits 0 to 9, three pixels wide and five high, one row per three bits.
const std::uint16_t kDigits[10] = {0x7B6F, 0x2C97, 0x73E7, 0x72CF, 0x5BC9, 0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};

// Pixels outside the map are dropped here, so the shapes need no edge tests of their own.
void put(Pixmap& p, int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= p.width() || y >= p.height()) return;
    std::uint8_t* px = p.pixel(x, y);
    px[0] = c.r;
    px[1] = c.g;
    px[2] = c.b;
    px[3] = 255;
}

void disc(Pixmap& p, double cx, double cy, double r, Colour c, bool ring = false) {
    for (int y = static_cast<int>(cy - r - 1); y <= cy + r + 1; ++y)
        for (int x = static_cast<int>(cx - r - 1); x <= cx + r + 1; ++x) {
            // Distance is measured from the pixel's centre; a ring keeps pixels within 0.7 of the
            // radius, a band about 1.4 pixels wide.
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (ring ? std::fabs(d - r) < 0.7 : d <= r) put(p, x, y, c);
        }
}

void line(Pixmap& p, double x0, double y0, double x1, double y1, Colour c) {
    // The extra step keeps each move under one pixel, so the line has no gaps, and avoids a
    // division by zero when both ends coincide.
    int steps = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        put(p, static_cast<int>(x0 + (x1 - x0) * t), static_cast<int>(y0 + (y1 - y0) * t), c);
    }
}

// The value must not be negative, as the table has no entry for a minus sign.
void digits(Pixmap& p, int x, int y, int value, Colour c) {
    std::string text = std::to_string(value);
    for (char ch : text) {
        std::uint16_t bits = kDigits[ch - '0'];
        // Bit 14 is the top left pixel and bit 0 the bottom right; row 1, column 2 is bit 14 - 3 -
        // 2 = 9.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (bits >> (14 - row * 3 - col) & 1) put(p, x + col, y + row, c);
        x += 4;
    }
}

Colour colourOf(const Place& p) {
    if (p.kind == "planet") return {110, 200, 120};
    if (p.kind == "station") return {120, 170, 230};
    if (p.kind == "gate") return {90, 230, 230};
    if (p.kind == "deadworld") return {150, 120, 100};
    if (p.kind == "beacon") return {230, 210, 90};
    // Dead space and any kind not listed above end up grey.
    return {110, 110, 130};
}

}  // namespace

Pixmap MapPreview::drawSystem(const SpaceMap& map) {
    double maxX = 0, maxY = 0;
    for (const Place& p : map.places) {
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    Pixmap out(static_cast<int>(maxX * kScale) + 2 * kMargin, static_cast<int>(maxY * kScale) + 2 * kMargin);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) put(out, x, y, {14, 18, 26});
    auto at = [](double v) { return v * kScale + kMargin; };
    for (const Lane& l : map.lanes) {
        // Lane ends are positions in map.places, not dock numbers.
        const Place &a = map.places[static_cast<std::size_t>(l.a)], &b = map.places[static_cast<std::size_t>(l.b)];
        line(out, at(a.x), at(a.y), at(b.x), at(b.y), l.danger ? Colour{170, 60, 50} : Colour{70, 80, 100});
    }
    for (const BattleMark& b : map.battles) {
        line(out, at(b.x) - 3, at(b.y) - 3, at(b.x) + 3, at(b.y) + 3, {200, 80, 200});
        line(out, at(b.x) - 3, at(b.y) + 3, at(b.x) + 3, at(b.y) - 3, {200, 80, 200});
    }
    for (const Place& p : map.places) {
        disc(out, at(p.x), at(p.y), p.living() ? 4 : 2.5, colourOf(p));
        // The ring radii lie outside the largest dot and apart from each other, so a dock with
        // both services shows both rings.
        if (p.hasMarket()) disc(out, at(p.x), at(p.y), 6.5, {230, 200, 120}, true);
        if (p.services.count("shipyard")) disc(out, at(p.x), at(p.y), 8.5, {230, 120, 230}, true);
        digits(out, static_cast<int>(at(p.x)) + 6, static_cast<int>(at(p.y)) - 2, p.number(), {200, 200, 210});
    }
    return out;
}

void MapPreview::write(const GalaxyPlan& plan, const std::string& path) {
    std::vector<Pixmap> maps;
    int width = 0, height = 0;
    for (const SpaceMap& map : plan.systems) {
        if (map.places.empty()) continue;
        maps.push_back(drawSystem(map));
        width = std::max(width, maps.back().width());
        height += maps.back().height() + 4;
    }
    Pixmap sheet(width, std::max(1, height));
    int y = 0;
    for (const Pixmap& m : maps) {
        sheet.blit(m, 0, 0, m.width(), m.height(), 0, y);
        // This advance must match the height added up in the first loop, or the lower maps would
        // run off the sheet.
        y += m.height() + 4;
    }
    sheet.savePng(path);
}
