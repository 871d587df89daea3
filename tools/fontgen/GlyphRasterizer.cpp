/*
 * Turns characters of a font file into pixel coverage and whole-pixel metrics. The constructor
 * opens one FreeType library and one face and sizes the face once; the other methods read that
 * shared face. Measures are rounded to pixels at the small size and multiplied by upscale
 * afterwards, so enlarged glyphs, advances and kerning keep to the same square grid. Vertical
 * offsets count down from the top of the line, as baseline() does.
 */
#include "GlyphRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "ToolError.h"

namespace {

FT_Face asFace(void* p) { return static_cast<FT_Face>(p); }

// FreeType gives these measures in 1/64 pixel: 96 is 1.5 pixels and becomes 2, and -96 becomes -2,
// as lround takes halves away from zero.
int roundPixels(FT_Pos v) { return static_cast<int>(std::lround(static_cast<double>(v) / 64.0)); }

std::uint8_t coverageAt(const FT_Bitmap& b, int x, int y) {
    const unsigned char* row = b.buffer + static_cast<std::ptrdiff_t>(y) * b.pitch;
    // Monochrome rows hold eight pixels a byte, the leftmost in the highest bit: x = 10 tests byte
    // 1 with the mask 0x20.
    if (b.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
    return row[x];
}

}  // namespace

GlyphRasterizer::GlyphRasterizer(const std::string& fontFile, RasterOptions options) : options_(options) {
    if (options.pixelSize < 4 || options.upscale < 1) throw ToolError("bad font size for " + fontFile);
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw ToolError("cannot start FreeType");
    library_ = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, fontFile.c_str(), 0, &face) != 0) {
        // A constructor that throws never reaches the destructor, so each failure from here on
        // frees what was opened before it.
        FT_Done_FreeType(library);
        throw ToolError("cannot read font file " + fontFile);
    }
    face_ = face;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(options.pixelSize)) != 0) {
        FT_Done_Face(face);
        FT_Done_FreeType(library);
        throw ToolError("cannot size font " + fontFile);
    }
}

GlyphRasterizer::~GlyphRasterizer() {
    // The face goes first: closing the library also destroys the faces still open in it.
    FT_Done_Face(asFace(face_));
    FT_Done_FreeType(static_cast<FT_Library>(library_));
}

FontGlyph GlyphRasterizer::render(int code) const {
    FT_Face face = asFace(face_);
    FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
    if (index == 0) throw ToolError("the font has no glyph for character " + std::to_string(code));
    FT_Int32 flags = FT_LOAD_RENDER | (options_.monochrome ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    if (FT_Load_Glyph(face, index, flags) != 0) throw ToolError("cannot render character " + std::to_string(code));
    // The slot belongs to the face and the next load overwrites it, so the pixels are copied out
    // before returning.
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& b = slot->bitmap;
    int k = options_.upscale;

    FontGlyph g;
    g.code = code;
    g.width = static_cast<int>(b.width) * k;
    g.height = static_cast<int>(b.rows) * k;
    g.xOffset = slot->bitmap_left * k;
    // bitmap_top counts up from the baseline, so taking it from the ascender gives the distance
    // below the line's top. Ascender 59, bitmap_top 45, upscale 2 and yShift 3 give 14 * 2 + 3 =
    // 31.
    g.yOffset = (roundPixels(face->size->metrics.ascender) - slot->bitmap_top) * k + options_.yShift;
    g.xAdvance = roundPixels(slot->advance.x) * k;
    g.coverage.resize(static_cast<std::size_t>(g.width) * g.height);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            g.coverage[static_cast<std::size_t>(y) * g.width + x] = coverageAt(b, x / k, y / k);
    return g;
}

std::vector<KerningPair> GlyphRasterizer::kerning(int firstCode, int lastCode) const {
    std::vector<KerningPair> pairs;
    FT_Face face = asFace(face_);
    if (!FT_HAS_KERNING(face)) return pairs;
    for (int a = firstCode; a <= lastCode; ++a) {
        FT_UInt ia = FT_Get_Char_Index(face, static_cast<FT_ULong>(a));
        for (int b = firstCode; b <= lastCode && ia != 0; ++b) {
            FT_UInt ib = FT_Get_Char_Index(face, static_cast<FT_ULong>(b));
            FT_Vector k{};
            if (ib == 0 || FT_Get_Kerning(face, ia, ib, FT_KERNING_DEFAULT, &k) != 0) continue;
            // Less than half a pixel rounds to 0 and the pair is dropped; -70 rounds to -1 pixel,
            // which upscale 4 makes -4.
            int amount = roundPixels(k.x) * options_.upscale;
            if (amount != 0) pairs.push_back({a, b, amount});
        }
    }
    return pairs;
}

int GlyphRasterizer::lineHeight() const { return roundPixels(asFace(face_)->size->metrics.height) * options_.upscale; }

int GlyphRasterizer::baseline() const { return roundPixels(asFace(face_)->size->metrics.ascender) * options_.upscale; }

std::string GlyphRasterizer::faceName() const {
    FT_Face face = asFace(face_);
    std::string name = std::string(face->family_name ? face->family_name : "font") +
                       (face->style_name ? face->style_name : "");
    std::string out;
    for (char c : name)
        if (c != ' ' && c != '"') out += c;  // the table is cut at spaces
    return out;
}
