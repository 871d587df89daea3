/*
 * Registers the glyph's kerning list, page rectangle, offsets and advance as fields.
 */
#include "qor/font/BitmapFontCharacter.h"

namespace qor::font {

CORE_FIELDS(BitmapFontCharacter, kerning, x, y, width, height, yOffset, xOffset, xAdvance)

}  // namespace qor::font
