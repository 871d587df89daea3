#pragma once
// Renders the glyphs of one font file at one pixel size with FreeType, antialiased or
// monochrome, optionally enlarged by a whole factor with hard pixel edges (the pixel
// style face is drawn small and blown up, so its pixels stay square).

#include <string>
#include <vector>

#include "FontGlyph.h"

struct RasterOptions {
    int pixelSize = 64;   // the em size handed to FreeType
    bool monochrome = false;
    int upscale = 1;
    int yShift = 0;       // added to every glyph's yOffset, in final (upscaled) pixels
};

class GlyphRasterizer {
public:
    GlyphRasterizer(const std::string& fontFile, RasterOptions options);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    FontGlyph render(int code) const;  // throws ToolError when the font lacks the character
    std::vector<KerningPair> kerning(int firstCode, int lastCode) const;

    int lineHeight() const;
    int baseline() const;  // from the top of the line
    std::string faceName() const;

private:
    void* library_ = nullptr;  // FT_Library; kept opaque so FreeType stays out of the header
    void* face_ = nullptr;     // FT_Face
    RasterOptions options_;
};
