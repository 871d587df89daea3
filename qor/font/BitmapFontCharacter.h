#pragma once
// One glyph of a bitmap font: its rectangle on the font's page, where it is drawn relative
// to the pen, how far the pen moves after it, and the extra advance before each following
// character (indexed by that character's code; missing entries are 0).

#include <vector>

#include "core/Object.h"

namespace qor::font {

class BitmapFontCharacter : public core::Object {
public:
    CORE_CLASS(BitmapFontCharacter, "qor.font.BitmapFontCharacter", core::Object)

    std::vector<int> kerning;
    double x = 0, y = 0;
    double width = 0, height = 0;
    double yOffset = 0, xOffset = 0;
    double xAdvance = 0;

    // The kerning before the character of that code; 0 for codes never set (and for the
    // end of the text, -1).
    int kerningBefore(int next) const {
        return next >= 0 && static_cast<std::size_t>(next) < kerning.size() ? kerning[static_cast<std::size_t>(next)] : 0;
    }
};

}  // namespace qor::font
