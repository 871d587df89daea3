/*
 * Turns a glyph table and its page bitmap into glyph records, and keeps the loaded fonts in a map
 * by name. init splits each spec, load builds the full font and its chain of smaller copies,
 * loadFrom reads the two files of one level, and parse passes glyph and kerning lines to their own
 * readers. A kerning line needs its first glyph entered already, so the table must list characters
 * before pairs. The registry, the default font and the loaded flag are static, shared by the whole
 * program until reset drops them.
 */
#include "qor/font/BitmapFont.h"

#include <cmath>

#include "core/Number.h"
#include "core/StaticReset.h"
#include "core/Text.h"
#include "core/Trace.h"
#include "qor/Config.h"
#include "qor/flash/display/Image.h"
#include "qor/font/PrintedBitmapFont.h"
#include "qor/resource/FilePackage.h"

namespace qor::font {

std::map<std::string, BitmapFont::Ptr> BitmapFont::fonts;
std::shared_ptr<std::vector<std::string>> BitmapFont::defaultFonts;
BitmapFont::Ptr BitmapFont::defaultFont;
bool BitmapFont::loaded = false;

namespace {

// Cut at every single space: runs of spaces give empty tokens, which match no key.
std::vector<std::string_view> tokens(std::string_view line) { return core::split(line, " "); }

// The key before the first "=" and the value between it and a second one.
std::pair<std::string_view, std::string_view> keyValue(std::string_view token) {
    const auto eq = token.find('=');
    if (eq == std::string_view::npos) return {token, {}};
    std::string_view value = token.substr(eq + 1);
    if (auto second = value.find('='); second != std::string_view::npos) value = value.substr(0, second);
    return {token.substr(0, eq), value};
}

double real(std::string_view v) { return core::parseLeadingNumber(v); }
int integer(std::string_view v) { return core::toInt32(core::parseLeadingNumber(v)); }

}  // namespace

std::shared_ptr<flash::display::Image> BitmapFont::getImage() {
    // Cached, so the texts laid out with this level share one image object. Without a page the
    // image is still made, but it has no bitmap and keeps the size it was created with.
    if (!im) {
        im = flash::display::Image::create();  // the page bitmap is shared, not copied
        if (native) {
            im->_width = native->width();
            im->_height = native->height();
        }
        im->native = native;
    }
    return im;
}

// Sums advances and kerning in font pixels and scales once at the end: with pixelHeight 64, size
// 32 and a sum of 100 the width is 50. Bytes without a glyph add no advance of their own.
double BitmapFont::textWidth(std::string_view text, int size) const {
    double w = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Plain char may be signed, so without the cast a byte such as 0xE9 could become a
        // negative code.
        const auto* c = glyph(static_cast<unsigned char>(text[i]));
        if (!c) continue;
        const int next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : -1;
        w += c->xAdvance + c->kerningBefore(next);
    }
    return pixelHeight == 0 ? 0 : static_cast<double>(size) / pixelHeight * w;
}

std::shared_ptr<PrintedBitmapFont> BitmapFont::createString(const std::string& text, int size, int color) {
    auto printed = PrintedBitmapFont::create();
    // The font has to be set before the layout call, which makes an empty text when it finds none.
    printed->font = self<BitmapFont>();
    printed->create(text, size, color);
    return printed;
}

std::shared_ptr<flash::display::Image> BitmapFont::getCharacterImage(int code) {
    auto it = charData.find(code);
    if (it == charData.end() || !native) return nullptr;
    const auto& c = *it->second;
    auto image = flash::display::Image::create();
    image->native = native;
    image->_width = core::toInt32(c.width);
    image->_height = core::toInt32(c.height);
    const double w = native->width(), h = native->height();
    // Texture coordinates are fractions of the page: on a page 256 wide, a glyph at x 64 with
    // width 32 runs from 0.25 to 0.375.
    image->u0 = c.x / w;
    image->v0 = c.y / h;
    image->u1 = (c.x + c.width) / w;
    image->v1 = (c.y + c.height) / h;
    return image;
}

bool BitmapFont::loadFrom(const std::string& name) {
    // Set before anything is read, so the flag records that a load was tried, not that it
    // succeeded.
    loaded = true;
    charData.clear();
    byCode_.fill(nullptr);
    auto bytes = resource::FilePackage::getFile(name + ".fnt");
    if (!bytes) return false;
    native = platform::BitmapData::load(Config::dataPrefix + name + ".png");
    if (!native) {  // a font without its page could measure text but never draw it
        CORE_TRACE("font page missing: " + name + ".png");
        return false;
    }
    // The string is a temporary that lives until parse returns. That is enough, because the glyphs
    // keep numbers and no views into the text.
    parse(bytes->toString());
    return true;
}

void BitmapFont::parse(std::string_view text) {
    for (const std::string_view line : core::split(text, "\n")) {
        const auto parts = tokens(core::trim(line));
        if (parts[0] == "info") {
            for (std::size_t i = 1; i < parts.size(); ++i) {
                auto [key, value] = keyValue(parts[i]);
                // Only the first size on the line counts. load later overwrites it with 64, 32 or
                // 16, so this value lasts only for a font filled through loadFrom or parse
                // directly.
                if (key == "size") {
                    pixelHeight = integer(value);
                    break;
                }
            }
        } else if (parts[0] == "char") {
            parseChar(parts);
        } else if (parts[0] == "kerning") {
            parseKerning(parts);
        }
    }
}

// Keeps the two lookups in step: charData takes any code and serves kerning and single glyph
// images, while byCode_ holds the codes 0 to 255 for measuring and layout. A repeated code
// replaces the earlier glyph in both.
void BitmapFont::enter(int code, const Glyph& g) {
    charData[code] = g;
    if (code >= 0 && code < 256) byCode_[static_cast<std::size_t>(code)] = g;
}

void BitmapFont::parseChar(const std::vector<std::string_view>& parts) {
    auto g = std::make_shared<BitmapFontCharacter>();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        auto [key, value] = keyValue(parts[i]);
        // The glyph enters the tables as soon as its id is read. The tables share the object, so
        // the keys that follow on the line still fill in the same glyph.
        if (key == "id") enter(integer(value), g);
        else if (key == "x") g->x = real(value);
        else if (key == "y") g->y = real(value);
        else if (key == "width") g->width = real(value);
        else if (key == "height") {
            g->height = real(value);
            // The tallest glyph so far; layout uses it as the height of a line, whatever the text
            // contains.
            if (g->height > maxHeight) maxHeight = g->height;
        } else if (key == "xoffset") g->xOffset = real(value);
        else if (key == "yoffset") g->yOffset = real(value);
        else if (key == "xadvance") g->xAdvance = real(value);
    }
}

void BitmapFont::parseKerning(const std::vector<std::string_view>& parts) {
    int first = 0, second = 0, amount = 0;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        auto [key, value] = keyValue(parts[i]);
        if (key == "first") first = integer(value);
        else if (key == "second") second = integer(value);
        else if (key == "amount") amount = integer(value);
    }
    auto it = charData.find(first);
    // Only a following byte of text can ever be kerned against; a pair naming anything
    // else (or a glyph the table never gave) is ignored rather than growing the list.
    if (it == charData.end() || second < 0 || second > 255) return;
    auto& kerning = it->second->kerning;
    // The list belongs to the first glyph and is indexed by the second code. For first=65
    // second=86 amount=-2, glyph 65's list grows to at least 87 entries, new ones 0, and entry 86
    // becomes -2.
    if (kerning.size() <= static_cast<std::size_t>(second)) kerning.resize(static_cast<std::size_t>(second) + 1, 0);
    kerning[static_cast<std::size_t>(second)] = amount;
}

BitmapFont::Ptr BitmapFont::load(const std::string& name) {
    loaded = true;
    auto full = create();
    if (!full->loadFrom(name)) return nullptr;
    // Fixed nominal heights replace the ones from the tables, each level half the one before, so
    // that the scale and the choice of level rest on 64, 32 and 16.
    full->pixelHeight = 64;
    auto small = create();
    // Smaller copies are optional, but the second is looked for only when the first has loaded,
    // since it hangs from that one's mip.
    if (small->loadFrom(name + "_mip")) {
        full->mip = small;
        small->pixelHeight = 32;
        auto smallest = create();
        if (smallest->loadFrom(name + "_mip2")) {
            small->mip = smallest;
            smallest->pixelHeight = 16;
        }
    }
    // The first full font to load stays the default; later loads do not replace it, and the
    // smaller copies never take its place.
    if (!defaultFont) defaultFont = full;
    return full;
}

void BitmapFont::init(const std::vector<std::string>* specs) {
    if (!defaultFonts) {
        defaultFonts = std::make_shared<std::vector<std::string>>(
            1, Config::defaultFont + ",4,0,-20,4");
    }
    for (const auto& spec : specs ? *specs : *defaultFonts) {
        const auto fields = core::split(spec, ",");
        const std::string name(fields[0]);
        auto font = load(name);
        if (!font) {
            CORE_TRACE("Error loading font:" + spec);
            // A font that fails is skipped and the rest of the list still loads.
            continue;
        }
        // Fields missing from a short spec count as 0. A divisor of 0 makes every size use the
        // smallest copy there is.
        auto field = [&](std::size_t i) { return i < fields.size() ? integer(fields[i]) : 0; };
        font->fontMipDivisor = field(1);
        font->fontOffsetX = field(2);
        font->fontOffsetY = field(3);
        font->fontSizeOffset = field(4);
        fonts[name] = font;
    }
}

BitmapFont::Ptr BitmapFont::forName(const std::string& name) {
    auto it = fonts.find(name);
    return it != fonts.end() ? it->second : defaultFont;
}

void BitmapFont::reset() {
    fonts.clear();
    defaultFonts = nullptr;
    defaultFont = nullptr;
    loaded = false;
}
CORE_RESET(BitmapFont::reset);

CORE_REGISTER(BitmapFont) {
    b.field("pixelHeight", &BitmapFont::pixelHeight);
    b.field("fontMipDivisor", &BitmapFont::fontMipDivisor);
    b.field("fontOffsetX", &BitmapFont::fontOffsetX);
    b.field("fontOffsetY", &BitmapFont::fontOffsetY);
    b.field("fontSizeOffset", &BitmapFont::fontSizeOffset);
    b.field("maxHeight", &BitmapFont::maxHeight);
    b.field("mip", &BitmapFont::mip);
    b.field("native", &BitmapFont::native);
    b.field("im", &BitmapFont::im);
    b.staticField("loaded", &BitmapFont::loaded);
    b.staticField("defaultFont", &BitmapFont::defaultFont);
}

}  // namespace qor::font
