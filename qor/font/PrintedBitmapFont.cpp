/*
 * Lays out a string as textured quads in the entity's extra geometry, then recolours and positions
 * things on each update. The static create makes an empty entity, the font is assigned next, and
 * the member create builds the vertices, picks the font level and sets that level's page as the
 * image. The layout scale and the measured size it stores are read later by _update and the size
 * getters. Text can be laid out again at any time, since each layout starts from new arrays.
 */
#include "qor/font/PrintedBitmapFont.h"

#include <algorithm>

#include "core/Number.h"
#include "qor/font/BitmapFont.h"
#include "qor/game/EntityLayer.h"

namespace qor::font {

std::shared_ptr<PrintedBitmapFont> PrintedBitmapFont::create() {
    auto printed = std::make_shared<PrintedBitmapFont>();
    printed->construct();
    printed->overrideWidth = 0;
    printed->overrideHeight = 0;
    // The glyphs run right and down from the position; the page picture is never drawn.
    printed->setHandleX(-1);
    printed->setHandleY(-1);
    printed->pickByPixel = false;
    return printed;
}

PrintedBitmapFont::Ink PrintedBitmapFont::ink() const {
    Ink box;
    if (!extraVertices || extraVertices->size() < 2) return box;
    const auto& v = *extraVertices;
    // Starts from the first vertex and not from zeros, so the origin is not counted in when all
    // the glyphs lie to one side of it.
    box = {v[0], v[1], v[0], v[1]};
    for (std::size_t i = 2; i + 1 < v.size(); i += 2) {
        box.left = std::min(box.left, v[i]);
        box.right = std::max(box.right, v[i]);
        box.top = std::min(box.top, v[i + 1]);
        box.bottom = std::max(box.bottom, v[i + 1]);
    }
    return box;
}

int PrintedBitmapFont::getTransformedWidth() const { return core::toInt32(overrideWidth); }
int PrintedBitmapFont::getTransformedHeight() const { return core::toInt32(overrideHeight); }

// With pixelHeight 64 and divisor 4 the limit is 16: size 16 stays on the full font and size 15
// moves down. The reference returned is owned through the full font's mip chain, so the full font
// must outlive its use.
BitmapFont& PrintedBitmapFont::levelFor(BitmapFont& full, int size) {
    BitmapFont* f = &full;
    // A smaller copy carries no divisor of its own, which counts as "too big" for any size:
    // once the walk leaves the full font it goes on to the smallest copy there is.
    auto tooBig = [size](const BitmapFont& level) {
        return level.fontMipDivisor == 0 || level.pixelHeight / level.fontMipDivisor > size;
    };
    while (f->mip && tooBig(*f)) f = f->mip.get();
    return *f;
}

void PrintedBitmapFont::create(const std::string& text, int size, int color) {
    extraVertices = std::make_shared<std::vector<double>>();
    extraUVs = std::make_shared<std::vector<double>>();
    extraIndices = std::make_shared<std::vector<int>>();
    extraColors = std::make_shared<std::vector<std::uint32_t>>();
    if (!font) {  // nothing to draw with: an empty text of no size
        overrideWidth = overrideHeight = 0;
        return;
    }
    // The offset comes off before the level is chosen: with an offset of 4, a requested size of 20
    // is laid out as 16.
    size = core::toInt32(static_cast<double>(size) - font->fontSizeOffset);
    BitmapFont& f = levelFor(*font, size);
    scale = f.pixelHeight == 0 ? 0 : static_cast<double>(size) / f.pixelHeight;
    // A level without a page, such as one only parsed from text, divides by 1, so the text can
    // still be measured.
    const double pageW = f.native ? f.native->width() : 1, pageH = f.native ? f.native->height() : 1;
    extraVertices->reserve(text.size() * 8);
    extraUVs->reserve(text.size() * 8);
    extraIndices->reserve(text.size() * 6);
    extraColors->reserve(text.size() * 4);
    const auto rgba = static_cast<std::uint32_t>(color);
    double pen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto* c = f.glyph(static_cast<unsigned char>(text[i]));
        if (!c) continue;
        const int next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : -1;
        // The offsets move the drawn quad but not the pen, so they have no effect on the measured
        // width.
        const double x0 = (c->xOffset + f.fontOffsetX) * scale + pen * scale;
        const double y0 = (c->yOffset + f.fontOffsetY) * scale;
        const double x1 = c->width * scale + x0;
        const double y1 = c->height * scale + y0;
        const double u0 = c->x / pageW, v0 = c->y / pageH;
        const double u1 = (c->x + c->width) / pageW, v1 = (c->y + c->height) / pageH;
        // Index of this glyph's first vertex, taken before its corners are added; each vertex is
        // two numbers, so the second glyph starts at 4.
        const int b = static_cast<int>(extraVertices->size() / 2);
        extraVertices->insert(extraVertices->end(), {x0, y0, x1, y0, x1, y1, x0, y1});
        extraUVs->insert(extraUVs->end(), {u0, v0, u1, v0, u1, v1, u0, v1});
        extraColors->insert(extraColors->end(), 4, rgba);
        // Corners run top left, top right, bottom right, bottom left. The two triangles share the
        // diagonal from top left to bottom right; for b = 4 they are 4, 6, 5 and 6, 4, 7.
        extraIndices->insert(extraIndices->end(), {b, b + 2, b + 1, b + 2, b, b + 3});
        pen += c->xAdvance + c->kerningBefore(next);
    }
    overrideWidth = pen * scale;
    overrideHeight = f.maxHeight * scale;
    // The image must come from the level that was laid out, because the texture coordinates are
    // fractions of that level's page.
    setImage(f.getImage());
    extraOnly = true;
}

void PrintedBitmapFont::_update() {
    if (children) {
        const auto myLayer = layer.lock();
        for (const auto& child : *children) {
            child->updateDespitePaused = updateDespitePaused;
            child->skipUpdate = true;
            child->setAlpha(alpha);
            // Children take the text's layout scale on top of its entity scale, while their
            // offsets below are added unscaled.
            child->scaleX = scaleX * scale;
            child->scaleY = scaleY * scale;
            child->position->x = position->x + child->childOffsetX;
            child->position->y = position->y + child->childOffsetY;
            child->tintr = tintr;
            child->tintg = tintg;
            child->tintb = tintb;
            child->setAlpha(alpha);
            if (child->layer.lock() != myLayer) child->setLayer(myLayer);
        }
    }
    if (extraColors) {
        // The mask keeps a channel within its own eight bits, so it cannot spill into the next.
        // Alpha goes in the top byte and red in the lowest: opaque pure red packs to 0xFF0000FF.
        auto byte = [](double v) { return static_cast<std::uint32_t>(core::toInt32(v * 255)) & 0xFFu; };
        const std::uint32_t colour = byte(alpha) << 24 | byte(tintb) << 16 | byte(tintg) << 8 | byte(tintr);
        std::fill(extraColors->begin(), extraColors->end(), colour);
    }
}

CORE_REGISTER(PrintedBitmapFont) {
    b.field("overrideWidth", &PrintedBitmapFont::overrideWidth);
    b.field("overrideHeight", &PrintedBitmapFont::overrideHeight);
    b.field("scale", &PrintedBitmapFont::scale);
    b.field("font", &PrintedBitmapFont::font);
}

}  // namespace qor::font
