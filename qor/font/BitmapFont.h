#pragma once
// A bitmap font: glyph rectangles on one page picture, read from a ".fnt" glyph table and
// its PNG page, with up to two smaller copies ("_mip", "_mip2") for small text; and the
// registry of fonts by name. A font measures text and makes the entity that draws a line
// of it (PrintedBitmapFont). Glyph codes are the bytes of the text.
//
// Only a font that has loaded (table and page) becomes the default one, so text always
// falls back to a font that can draw; with no font at all, text measures 0 and draws
// nothing.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Object.h"
#include "platform/BitmapData.h"
#include "qor/font/BitmapFontCharacter.h"

namespace qor::flash::display {
class Image;
}

namespace qor::font {

class PrintedBitmapFont;

class BitmapFont : public core::Object {
public:
    CORE_CLASS(BitmapFont, "qor.font.BitmapFont", core::Object)

    using Ptr = std::shared_ptr<BitmapFont>;
    using Glyph = std::shared_ptr<BitmapFontCharacter>;

    static Ptr create() { return std::make_shared<BitmapFont>(); }

    std::map<int, Glyph> charData;
    std::shared_ptr<platform::BitmapData> native;
    int pixelHeight = -1;
    double fontMipDivisor = 0;
    double fontOffsetX = 0, fontOffsetY = 0;
    int fontSizeOffset = 0;
    double maxHeight = 0;
    Ptr mip;
    std::shared_ptr<flash::display::Image> im;

    // The whole page as an engine image, made on the first request.
    virtual std::shared_ptr<flash::display::Image> getImage();
    // The width of the text at that size, from this font's own table (no size offset).
    virtual double textWidth(std::string_view text, int size) const;
    // A new text entity in this font, laid out at once.
    virtual std::shared_ptr<PrintedBitmapFont> createString(const std::string& text, int size, int color);
    // One glyph as an image of its own; null for a code without a glyph.
    virtual std::shared_ptr<flash::display::Image> getCharacterImage(int code);
    // Reads the glyph table and page of that name; false when either cannot be read.
    virtual bool loadFrom(const std::string& name);
    // Reads a glyph table from text (the page is not touched).
    virtual void parse(std::string_view text);

    // The glyph of a byte of text, or null.
    const BitmapFontCharacter* glyph(unsigned char code) const { return byCode_[code].get(); }

    // The full font with its smaller copies, or none when its table or page is missing.
    static Ptr load(const std::string& name);
    // Loads every "name,divisor,offsetX,offsetY,sizeOffset" spec into the registry; with no
    // list, the configured default font's spec.
    static void init(const std::vector<std::string>* specs = nullptr);
    // The registered font of that name, else the default font, else none.
    static Ptr forName(const std::string& name);

    static std::map<std::string, Ptr> fonts;
    static std::shared_ptr<std::vector<std::string>> defaultFonts;
    static Ptr defaultFont;
    static bool loaded;
    static void reset();  // for tests

private:
    void enter(int code, const Glyph& g);
    void parseChar(const std::vector<std::string_view>& tokens);
    void parseKerning(const std::vector<std::string_view>& tokens);

    std::array<Glyph, 256> byCode_{};  // charData's entries for byte codes, as parse enters them
};

}  // namespace qor::font
