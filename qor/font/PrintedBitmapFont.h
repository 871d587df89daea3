#pragma once
// One line of text drawn with a bitmap font: an entity whose picture is the font's page
// and whose geometry is one textured quad per glyph, handed to the renderer as the
// entity's extra triangles. The colour given to create lasts until the first update;
// after that the text takes its entity's alpha and tint, and passes its look on to its
// own children.

#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace qor::font {

class BitmapFont;

class PrintedBitmapFont : public game::Entity {
public:
    CORE_CLASS(PrintedBitmapFont, "qor.font.PrintedBitmapFont", game::Entity)

    static std::shared_ptr<PrintedBitmapFont> create();

    double overrideWidth = 0;
    double overrideHeight = 0;
    double scale = 0;  // game units per font pixel of the level used
    std::shared_ptr<BitmapFont> font;

    void _update() override;
    // The pointer finds the text where it is laid out, not over its font's whole page: text
    // on a layer in front must not hide what lies under the rest of the page from a drag.
    int getTransformedWidth() const override;
    int getTransformedHeight() const override;
    // Lays the text out again; sizes below the full font's divisor use a smaller copy.
    virtual void create(const std::string& text, int size, int color);

    // Where the glyphs are drawn, from the text's own origin and before its scale: a font's
    // offsets may lift them above the laid-out line. All 0 for an empty text.
    struct Ink {
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    Ink ink() const;

    // The level of the font that lays out text of that (already offset) size.
    static BitmapFont& levelFor(BitmapFont& full, int size);
};

}  // namespace qor::font
