#include <gtest/gtest.h>

#include <cmath>

#include "ContentFolder.h"

namespace {

const char* const fontFiles[] = {"rexlia", "rexlia_mip", "rexlia_mip2", "Pixelation"};

}  // namespace

// The game loads the page as NAME.png whatever the table says, so the two must agree; every
// printable character needs a glyph, and every glyph must lie on the page.
TEST(FontTables, CoverPrintableAsciiOnTheirOwnPage) {
    ContentFolder data = ContentFolder::data();
    for (const char* font : fontFiles) {
        SCOPED_TRACE(font);
        auto table = data.glyphTable(font);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->pageFile, std::string(font) + ".png");
        auto page = data.pngSize(std::string(font) + ".png");
        ASSERT_TRUE(page);
        for (int code = 32; code <= 126; ++code) {
            auto it = table->glyphs.find(code);
            ASSERT_NE(it, table->glyphs.end()) << "no glyph " << code;
            const GlyphEntry& g = it->second;
            EXPECT_GT(g.xAdvance, 0) << code;
            EXPECT_TRUE(g.x >= 0 && g.y >= 0 && g.x + g.width <= page->first && g.y + g.height <= page->second) << code;
        }
        for (auto [first, second] : table->kerningPairs)
            EXPECT_TRUE(table->glyphs.count(first) && table->glyphs.count(second)) << first << "," << second;
    }
}

// The smaller copies are used for small text. Only the full font carries the game's y
// offset (-40 of its 64 pixels), so the copies have it baked in; measured in the same text
// size, a glyph's top must then stand where the full font puts it, or small text would
// jump when it switches copy.
TEST(FontTables, SmallerCopiesPlaceGlyphsLikeTheFullFont) {
    ContentFolder data = ContentFolder::data();
    auto full = data.glyphTable("rexlia");
    ASSERT_TRUE(full);
    const double fullOffsetY = -40;
    for (auto [copy, pixels] : {std::pair{"rexlia_mip", 32.0}, std::pair{"rexlia_mip2", 16.0}}) {
        auto small = data.glyphTable(copy);
        ASSERT_TRUE(small);
        for (int code : {'A', 'H', 'g', 'x', '0'}) {
            double fullTop = (full->glyphs.at(code).yOffset + fullOffsetY) / 64.0;
            double smallTop = small->glyphs.at(code).yOffset / pixels;
            EXPECT_NEAR(fullTop, smallTop, 1.5 / pixels) << copy << " glyph " << static_cast<char>(code);
        }
    }
    EXPECT_TRUE(full->kerningPairs.size() > 20) << "the full font lost its kerning";
}
