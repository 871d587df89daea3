// Feeds arbitrary bytes to the bitmap-font glyph-table reader, then measures text made of
// the same bytes. Any table must read without a crash and keep its kerning lists within
// the byte codes text can hold.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzTarget.h"
#include "core/Trace.h"
#include "qor/font/BitmapFont.h"
#include "qor/font/PrintedBitmapFont.h"

VELLUMAR_FUZZ_TARGET(fuzz_font) {
    static const bool quiet = (core::setTraceHook(core::noTrace), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto font = qor::font::BitmapFont::create();
    font->parse(text);

    double tallest = 0;
    for (const auto& [code, glyph] : font->charData) {
        if (glyph->kerning.size() > 256) {
            std::fprintf(stderr, "kerning list of glyph %d has %zu entries\n", code, glyph->kerning.size());
            std::abort();
        }
        if (glyph->height > tallest) tallest = glyph->height;
    }
    if (tallest > font->maxHeight) std::abort();

    if (font->pixelHeight == 0) font->pixelHeight = 64;
    (void)font->textWidth(text.substr(0, 256), 32);
    font->fontMipDivisor = 8;
    font->mip = qor::font::BitmapFont::create();
    (void)qor::font::PrintedBitmapFont::levelFor(*font, static_cast<int>(size % 40));
    return 0;
}
