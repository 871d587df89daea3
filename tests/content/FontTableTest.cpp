#include <gtest/gtest.h>

#include <string>

#include "ContentFolder.h"

namespace {

const char* const fontFiles[] = {"rexlia", "rexlia_mip", "rexlia_mip2", "Pixelation"};

}  // namespace

// The game loads the page as NAME.png whatever the table says, so the two must agree; every
// printable character needs a glyph, every glyph must lie on the page, and every kerning
// entry must be between glyphs the font has.
TEST(FontTables, CoverPrintableAsciiOnTheirOwnPage) {
    ContentFolder data = ContentFolder::data();
    for (const char* name : fontFiles) {
        SCOPED_TRACE(name);
        auto table = data.read(std::string(name) + ".fnt");
        ASSERT_TRUE(table);
        EXPECT_NE(table->find("file=\"" + std::string(name) + ".png\""), std::string::npos) << "the page is not NAME.png";
        auto font = data.font(name);
        ASSERT_TRUE(font);
        const int pageWidth = font->native->width(), pageHeight = font->native->height();
        for (int code = 32; code <= 126; ++code) {
            const auto* g = font->glyph(static_cast<unsigned char>(code));
            ASSERT_NE(g, nullptr) << "no glyph " << code;
            EXPECT_GT(g->xAdvance, 0) << code;
            EXPECT_TRUE(g->x >= 0 && g->y >= 0 && g->x + g->width <= pageWidth && g->y + g->height <= pageHeight) << code;
        }
        for (const auto& [first, g] : font->charData) {
            for (std::size_t second = 0; second < g->kerning.size(); ++second) {
                if (g->kerning[second] == 0) continue;
                EXPECT_TRUE(font->charData.count(static_cast<int>(second))) << first << "," << second;
            }
        }
    }
}

// The smaller copies are used for small text. Only the full font carries the game's y
// offset (-40 of its 64 pixels), so the copies have it baked in; measured in the same text
// size, a glyph's top must then stand where the full font puts it, or small text would
// jump when it switches copy.
TEST(FontTables, SmallerCopiesPlaceGlyphsLikeTheFullFont) {
    ContentFolder data = ContentFolder::data();
    auto full = data.font("rexlia");
    ASSERT_TRUE(full);
    ASSERT_TRUE(full->mip);
    ASSERT_TRUE(full->mip->mip);
    const double fullOffsetY = -40;
    for (const auto& small : {full->mip, full->mip->mip}) {
        const double pixels = small->pixelHeight;
        for (int code : {'A', 'H', 'g', 'x', '0'}) {
            const double fullTop = (full->glyph(static_cast<unsigned char>(code))->yOffset + fullOffsetY) / full->pixelHeight;
            const double smallTop = small->glyph(static_cast<unsigned char>(code))->yOffset / pixels;
            EXPECT_NEAR(fullTop, smallTop, 1.5 / pixels) << pixels << " pixels, glyph " << static_cast<char>(code);
        }
    }
    int kerned = 0;
    for (const auto& [code, g] : full->charData)
        for (int amount : g->kerning) kerned += amount != 0;
    EXPECT_GT(kerned, 20) << "the full font lost its kerning";
}
