/*
 * Packs glyph bitmaps onto one page picture and saves it as a PNG beside a text table of where
 * each glyph landed. Write calls layOut first, which sizes page_ and fills positions_, indexed
 * like glyphs_; the painting and the table both rely on these. Glyphs that do not fit the largest
 * page end in a ToolError.
 */
#include "BitmapFontWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "MaxRectsPacker.h"
#include "ToolError.h"

BitmapFontWriter::BitmapFontWriter(std::vector<FontGlyph> glyphs, std::vector<KerningPair> kerning, FontMetrics metrics)
    : glyphs_(std::move(glyphs)), kerning_(std::move(kerning)), metrics_(std::move(metrics)) {
    if (glyphs_.empty()) throw ToolError("a font needs glyphs");
}

void BitmapFontWriter::layOut() {
    // Tall glyphs first, then by code, so the same glyphs always land in the same places.
    std::vector<std::size_t> order(glyphs_.size());
    // Sorting indices instead of the glyphs keeps glyphs_ and positions_ in step.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (glyphs_[a].height != glyphs_[b].height) return glyphs_[a].height > glyphs_[b].height;
        return glyphs_[a].code < glyphs_[b].code;
    });
    for (int side = 32; side <= 4096; side *= 2) {
        // Pages grow as 32x16, 32x32, 64x32, 64x64 and so on up to 4096x4096, and the first that
        // holds every glyph wins.
        for (int height : {side / 2, side}) {
            // Rotation stays off because the table has no field to tell a reader that a glyph was
            // turned.
            MaxRectsPacker packer(side, height, false);
            // Clears what a failed smaller page left behind; blank glyphs keep (0, 0).
            positions_.assign(glyphs_.size(), {0, 0});
            bool fits = true;
            for (std::size_t i : order) {
                const FontGlyph& g = glyphs_[i];
                if (g.width == 0 || g.height == 0) continue;  // blanks (the space) take no room
                // With padding 2, a 10x14 glyph asks for 12x16. Placed at (12, 0), its pixels
                // start at (13, 1), which leaves one free pixel on each side and two between
                // touching cells.
                auto placed = packer.insert(g.width + padding, g.height + padding);
                if (!placed) { fits = false; break; }
                positions_[i] = {placed->x + padding / 2, placed->y + padding / 2};
            }
            if (!fits) continue;
            page_ = Pixmap(side, height);
            return;
        }
    }
    throw ToolError("the glyphs do not fit on one page");
}

void BitmapFontWriter::write(const std::string& folder, const std::string& name) {
    layOut();
    // Only the colour bytes are set. Alpha is still 0 from the new page until the coverage is
    // copied in below.
    for (std::uint8_t* p = page_.bytes().data(); p != page_.bytes().data() + page_.bytes().size(); p += 4)
        p[0] = p[1] = p[2] = 255;
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        const FontGlyph& g = glyphs_[i];
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                page_.pixel(positions_[i].first + x, positions_[i].second + y)[3] =
                    g.coverage[static_cast<std::size_t>(y) * g.width + x];
    }
    std::filesystem::create_directories(folder);
    page_.savePng((std::filesystem::path(folder) / (name + ".png")).string());
    std::ofstream out(std::filesystem::path(folder) / (name + ".fnt"), std::ios::binary);
    out << table(name + ".png");
    // One test covers a failed open as well, since such a stream stays in its failed state.
    if (!out) throw ToolError("cannot write " + name + ".fnt");
}

std::string BitmapFontWriter::table(const std::string& pageFile) const {
    std::ostringstream out;
    out << "info face=\"" << metrics_.face << "\" size=" << metrics_.size
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing="
        << padding << "," << padding << "\n";
    out << "common lineHeight=" << metrics_.lineHeight << " base=" << metrics_.baseline << " scaleW=" << page_.width()
        << " scaleH=" << page_.height() << " pages=1 packed=0\n";
    out << "page id=0 file=\"" << pageFile << "\"\n";
    // Blank glyphs are counted and listed too, because a space still needs its advance.
    out << "chars count=" << glyphs_.size() << "\n";
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        const FontGlyph& g = glyphs_[i];
        out << "char id=" << g.code << " x=" << positions_[i].first << " y=" << positions_[i].second
            << " width=" << g.width << " height=" << g.height << " xoffset=" << g.xOffset << " yoffset=" << g.yOffset
            << " xadvance=" << g.xAdvance << " page=0 chnl=15\n";
    }
    out << "kernings count=" << kerning_.size() << "\n";
    for (const KerningPair& k : kerning_)
        out << "kerning first=" << k.first << " second=" << k.second << " amount=" << k.amount << "\n";
    return out.str();
}
