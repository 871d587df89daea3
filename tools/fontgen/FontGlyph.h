#pragma once
// One rendered glyph: its coverage bitmap and its metrics in page pixels, in the terms of
// the ".fnt" glyph table (offsets from the pen position at the top of the line).

#include <cstdint>
#include <vector>

struct FontGlyph {
    int code = 0;
    int width = 0, height = 0;
    int xOffset = 0, yOffset = 0, xAdvance = 0;
    std::vector<std::uint8_t> coverage;  // width * height, 0..255, rows top to bottom
};

struct KerningPair {
    int first = 0, second = 0, amount = 0;
};
