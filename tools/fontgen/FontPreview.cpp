/*
 * Renders sample text in bitmap fonts onto a dark canvas and saves it as a PNG. Each spec loads up
 * to three copies of a font, from large to small; drawText picks one through levelFor, scales its
 * glyph cells to the requested size and blends the page's alpha in a single colour. Render stacks
 * the fonts down the canvas, carrying y from one to the next.
 */
#include "FontPreview.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "ToolError.h"

namespace fs = std::filesystem;

namespace {

void fill(Pixmap& p, std::uint32_t rgb) {
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            std::uint8_t* d = p.pixel(x, y);
            d[0] = (rgb >> 16) & 255; d[1] = (rgb >> 8) & 255; d[2] = rgb & 255; d[3] = 255;
        }
}

void blend(Pixmap& p, int x, int y, std::uint32_t rgb, double a) {
    // Pixels off the canvas are skipped, so text that runs over the edge is clipped.
    if (x < 0 || y < 0 || x >= p.width() || y >= p.height() || a <= 0) return;
    std::uint8_t* d = p.pixel(x, y);
    const int src[3] = {static_cast<int>((rgb >> 16) & 255), static_cast<int>((rgb >> 8) & 255), static_cast<int>(rgb & 255)};
    // Moves each channel toward the text colour: 27 toward 191 at 0.5 gives 109. Alpha is left
    // alone, since fill has made the canvas opaque.
    for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>(std::lround(d[c] + (src[c] - d[c]) * std::min(a, 1.0)));
}

double sampleAlpha(const Pixmap& page, double u, double v) {  // bilinear, page pixels
    // Pixel centres lie at halves, so u = 3.0 becomes 2.5 and mixes columns 2 and 3 equally.
    double fx = u - 0.5, fy = v - 0.5;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    double tx = fx - x0, ty = fy - y0;
    auto at = [&](int x, int y) {
        // Clamping repeats the border pixels, as a sample near the page edge also asks for
        // neighbours outside it.
        x = std::clamp(x, 0, page.width() - 1);
        y = std::clamp(y, 0, page.height() - 1);
        return page.alpha(x, y) / 255.0;
    };
    double top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
    double bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

}  // namespace

FontPreview::FontPreview(const std::string& dataFolder, const std::string& spec) {
    auto fields = split(spec, ',');
    // The fields are name, divisor, x offset, y offset and size offset, in that order.
    if (fields.size() != 5) throw ToolError("a font spec has five fields: " + spec);
    name_ = fields[0];
    divisor_ = std::stod(fields[1]);
    offsetX_ = std::stod(fields[2]);
    offsetY_ = std::stod(fields[3]);
    sizeOffset_ = std::stoi(fields[4]);
    const std::pair<const char*, int> copies[] = {{"", 64}, {"_mip", 32}, {"_mip2", 16}};
    for (auto [suffix, height] : copies) {
        fs::path table = fs::path(dataFolder) / (name_ + suffix + ".fnt");
        // Stops at the first gap, so levels_ starts with the full font whenever it is not empty; a
        // "_mip2" table without a "_mip" one is not loaded.
        if (!fs::exists(table)) break;
        Level level;
        level.table = FntTable::load(table.string());
        level.page = Pixmap::loadPng((fs::path(dataFolder) / level.table.pageFile).string());
        level.pixelHeight = height;
        levels_.push_back(std::move(level));
    }
    if (levels_.empty()) throw ToolError("no glyph table for font " + name_);
}

// The copy walk of the game: leave the full font while its pixel height over the divisor
// exceeds the size; the smaller copies carry no divisor, so the walk then runs to the end.
const FontPreview::Level& FontPreview::levelFor(int size) const {
    std::size_t i = 0;
    double divisor = divisor_;
    // With all three copies and divisor 2, size 40 keeps the full font, as 64 / 2 = 32 does not
    // exceed it. Size 20 leaves it and ends at the 16-pixel copy. Testing for 0 first also avoids
    // a division by zero.
    while (i + 1 < levels_.size() && (divisor == 0 || levels_[i].pixelHeight / divisor > size)) {
        ++i;
        divisor = 0;
    }
    return levels_[i];
}

double FontPreview::drawText(Pixmap& canvas, const std::string& text, int requested, double x, double y,
                             std::uint32_t rgb, double unitPixels) const {
    // A negative offset enlarges the text: 16 with offset -2 is drawn at 18.
    int size = requested - sizeOffset_;
    const Level& level = levelFor(size);
    // Compares addresses, which works because levelFor returns a reference into levels_. The
    // spec's offsets apply to the full font only.
    bool full = &level == &levels_.front();
    double ox = full ? offsetX_ : 0, oy = full ? offsetY_ : 0;
    double scale = static_cast<double>(size) / level.pixelHeight;
    // The pen counts in page pixels and is scaled only where it is used.
    double pen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast keeps bytes above 127 from becoming negative codes. A byte without a glyph
        // draws nothing and does not move the pen.
        auto it = level.table.chars.find(static_cast<unsigned char>(text[i]));
        if (it == level.table.chars.end()) continue;
        const FntChar& c = it->second;
        double x0 = x + ((c.xOffset + ox) * scale + pen * scale) * unitPixels;
        double y0 = y + (c.yOffset + oy) * scale * unitPixels;
        double w = c.width * scale * unitPixels, h = c.height * scale * unitPixels;
        for (int py = static_cast<int>(std::floor(y0)); py < static_cast<int>(std::ceil(y0 + h)); ++py)
            for (int px = static_cast<int>(std::floor(x0)); px < static_cast<int>(std::ceil(x0 + w)); ++px) {
                double u = (px + 0.5 - x0) / w, v = (py + 0.5 - y0) / h;
                // The loops cover every canvas pixel the cell touches; those whose centre lies
                // outside it are left out here.
                if (u < 0 || u > 1 || v < 0 || v > 1) continue;
                blend(canvas, px, py, rgb, sampleAlpha(level.page, c.x + u * c.width, c.y + v * c.height));
            }
        pen += c.xAdvance;
        if (i + 1 < text.size()) {
            // Kerning is stored with the first glyph of a pair and shifts the one after it.
            auto k = c.kerning.find(static_cast<unsigned char>(text[i + 1]));
            if (k != c.kerning.end()) pen += k->second;
        }
    }
    return pen * scale * unitPixels;
}

void FontPreview::render(const std::string& dataFolder, const std::vector<std::string>& specs, const std::string& path) {
    const double unitPixels = 2.0;  // a window twice the game size, as on a common desktop
    const std::vector<int> sizes = {7, 9, 10, 11, 12, 14, 16, 20, 24, 32};
    const std::string sample = "Vellumar AVATAR Wy To. 0123456789 Buy Sell +-%$!? (cargo: 12/40)";
    // At the wider spacing the ten sizes take 235 * 2 * 1.2 = 564 pixels, plus the gap of 50: 614
    // of the 700 reserved per font. Adding sizes may need more.
    Pixmap canvas(1500, static_cast<int>(60 + specs.size() * 700));
    fill(canvas, 0x1B212C);
    double y = 40;
    for (const std::string& spec : specs) {
        FontPreview font(dataFolder, spec);
        for (int size : sizes) {
            y += std::max(16.0, (size + 8) * unitPixels * (font.sizeOffset_ < 0 ? 1.2 : 0.9));
            // Marks the top of the line, from which the glyphs' y offsets are measured.
            for (int x = 10; x < canvas.width() - 10; ++x) blend(canvas, x, static_cast<int>(y), 0x3A4658, 1.0);
            std::string label = std::to_string(size) + "  ";
            // The label keeps size 16 in every row, and its drawn width decides where the sample
            // starts.
            double w = font.drawText(canvas, label, 16, 20, y, 0x8090A0, unitPixels);
            font.drawText(canvas, sample, size, 20 + w + 40, y, 0xBF988D, unitPixels);
        }
        y += 50;
    }
    canvas.savePng(path);
}
