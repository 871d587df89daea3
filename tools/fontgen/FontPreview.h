#pragma once
// Draws sample text with the made fonts the way the game lays text out: the requested size
// less the font's size offset picks the copy (full, "_mip" or "_mip2"), glyph quads are
// placed from the table's offsets plus the font's offsets, scaled by size / pixel height,
// and the page is sampled with filtering. A faint line marks each text's position, so a
// copy whose vertical placement jumps is plain to see.

#include <string>
#include <vector>

#include "FntTable.h"
#include "Pixmap.h"

class FontPreview {
public:
    // spec: "name,divisor,offsetX,offsetY,sizeOffset" as the game registers its fonts.
    FontPreview(const std::string& dataFolder, const std::string& spec);

    // Writes a preview of every size in sizes, one line each, to path.
    static void render(const std::string& dataFolder, const std::vector<std::string>& specs,
                       const std::string& path);

private:
    struct Level {
        FntTable table;
        Pixmap page;
        int pixelHeight = 64;
    };

    double drawText(Pixmap& canvas, const std::string& text, int size, double x, double y, std::uint32_t rgb,
                    double unitPixels) const;
    const Level& levelFor(int size) const;

    std::string name_;
    double divisor_ = 0, offsetX_ = 0, offsetY_ = 0;
    int sizeOffset_ = 0;
    std::vector<Level> levels_;
};
