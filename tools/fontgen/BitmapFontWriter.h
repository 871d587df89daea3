#pragma once
// Lays rendered glyphs out on one page picture and writes the glyph table in the ".fnt"
// text format the game reads: "info" (size), "common", "page", "chars", one "char" line
// per glyph (id, x, y, width, height, xoffset, yoffset, xadvance) and one "kerning" line
// per pair (first, second, amount). Pairs a space-separated reader can cut: no value holds
// a space. The page is white with the glyphs in the alpha channel, so the game's vertex
// colour tints text to any colour and filtering never darkens the edges.

#include <string>
#include <vector>

#include "FontGlyph.h"
#include "Pixmap.h"

struct FontMetrics {
    std::string face;
    int size = 0;
    int lineHeight = 0;
    int baseline = 0;
};

class BitmapFontWriter {
public:
    BitmapFontWriter(std::vector<FontGlyph> glyphs, std::vector<KerningPair> kerning, FontMetrics metrics);

    // Writes FOLDER/NAME.fnt and FOLDER/NAME.png.
    void write(const std::string& folder, const std::string& name);

    static constexpr int padding = 2;  // free pixels around each glyph, so filtering never meets a neighbour

private:
    void layOut();
    std::string table(const std::string& pageFile) const;

    std::vector<FontGlyph> glyphs_;
    std::vector<KerningPair> kerning_;
    FontMetrics metrics_;
    std::vector<std::pair<int, int>> positions_;
    Pixmap page_;
};
