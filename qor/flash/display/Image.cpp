/*
 * Builds pictures, replaces their bitmaps and answers whether a logical point shows anything. A
 * picture either owns its bitmap in native or leaves that null and draws from the page of its
 * sheet, which it holds weakly. The hit test maps the point through MaskCoordinate, then asks the
 * mask, then the sheet's page. The trimmed margins and texture rectangle are shared by the hit
 * test and Sprite::render, so they must change together with the bitmap.
 */
#include "qor/flash/display/Image.h"

#include <cmath>
#include <stdexcept>

#include "core/Number.h"
#include "core/Trace.h"
#include "qor/flash/display/MaskCoordinate.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/tools/Random.h"

namespace qor::flash::display {

std::shared_ptr<Image> Image::create(int width, int height, bool transparent, int color, double alpha) {
    auto image = std::make_shared<Image>();
    image->construct(width, height, transparent, color, alpha);
    return image;
}

void Image::construct(int width, int height, bool transparent, int color, double) {
    native = nullptr;
    _width = width;
    _height = height;
    u0 = v0 = 0;
    u1 = v1 = 1;
    whiteSpaceLeft = whiteSpaceRight = whiteSpaceTop = whiteSpaceBottom = 0;
    // One non-zero side is enough to ask the platform for a bitmap; only 0 by 0 skips it.
    if (width != 0 || height != 0) {
        CORE_TRACE("creating bitmap of size: " + core::intToText(width) + "," + core::intToText(height));
        try {
            native = platform::BitmapData::create(width, height, transparent, static_cast<std::uint32_t>(color));
        } catch (const std::exception&) {
            CORE_TRACE("BAD BITMAP " + core::intToText(width) + "," + core::intToText(height) + "," +
                       (transparent ? "true" : "false"));
            // The requested size stays in _width and _height and loaded still becomes true, so
            // invalid() is what tells that there is no bitmap.
            native = nullptr;
        }
    }
    loaded = true;
    id = core::intToText(tools::Random::randInt(0, 1000000000));
    doCache = true;
    hitCount = 0;
    missCount = 0;
}

std::shared_ptr<Image> Image::makeFromBytes(const std::vector<std::uint8_t>& bytes) {
    // The 1 by 1 picture is what the caller gets when the bytes do not decode, so the result is
    // not null.
    auto image = create(1, 1);
    image->loadFromBytes(bytes);
    return image;
}

// Doubles from 2, so 100 gives 128 and zero or a negative number gives 2. Doubling stops at 1 <<
// 30, because one more step would overflow an int.
int Image::pow2(int n) const {
    int v = 2;
    while (v < n && v < (1 << 30)) v *= 2;
    return v;
}

bool Image::pixelCheck(double x, double y) {
    int mx = 0, my = 0;
    // With a width of 50, margins of 5 and 5 and a rectangle from u 100 to 140, x = 15 lies 10
    // into the inner 40 and maps to column 110.
    if (!MaskCoordinate::along(*this, x, true, mx) || !MaskCoordinate::along(*this, y, false, my)) return false;
    const int u = rotated ? my : mx, v = rotated ? mx : my;
    if (alphaMask) return alphaMask->opaque(u, v);
    if (auto sheet = spriteSheet.lock()) {
        // The frame's mask is made when its page is decoded, and outlives the page.
        sheet->reload();
        // The mapped coordinates still hold after the reload: while the sheet lives they are in
        // page pixels, with or without a mask.
        if (alphaMask) return alphaMask->opaque(u, v);
        if (sheet->native && sheet->native->hasPixels()) {
            const std::uint32_t pixel = sheet->native->getPixel32(u, v);
            return ((pixel >> 24) & 0xFF) > 0;
        }
    }
    // With neither mask nor readable pixels, the whole area inside the margins counts as solid.
    return true;
}

bool Image::invalid() const { return !native || native->width() == 0 || native->height() == 0; }

std::vector<int> Image::getPixelBoundaries() const {
    if (pixelBoundaryCache) return *pixelBoundaryCache;
    return {core::toInt32(whiteSpaceLeft), _width - core::toInt32(whiteSpaceRight), core::toInt32(whiteSpaceTop),
            _height - core::toInt32(whiteSpaceBottom)};
}

// Decodes PNG or JPEG bytes into the image's own bitmap at their size. Bytes that do not
// decode leave the image as it was and say why on the trace.
void Image::loadFromBytes(const std::vector<std::uint8_t>& bytes) {
    auto decoded = platform::BitmapData::loadFromBytes(bytes);
    if (!decoded) {
        CORE_TRACE("problem loading image: " + platform::BitmapData::lastError());
        return;
    }
    // The new bitmap is shown whole and upright, so any earlier frame rectangle, turn, margins and
    // cached boundaries have to go with the old one.
    _width = decoded->width();
    _height = decoded->height();
    u0 = v0 = 0;
    u1 = v1 = 1;
    rotated = false;
    whiteSpaceLeft = whiteSpaceRight = whiteSpaceTop = whiteSpaceBottom = 0;
    pixelBoundaryCache = nullptr;
    native = std::move(decoded);
    loaded = true;
}

// Swaps in the bitmap and drops the loader; the logical size and texture rectangle keep their
// values.
void Image::imageLoaderHandler(std::shared_ptr<platform::BitmapData> loadedBitmap) {
    native = std::move(loadedBitmap);
    loaded = true;
    loader = nullptr;
}

// width and height have only getters here, which go through the virtual methods, while _width and
// _height expose the stored numbers for writing.
CORE_REGISTER(Image) {
    b.field("native", &Image::native);
    b.property("width", +[](const Image& i) { return i.getWidth(); });
    b.property("height", +[](const Image& i) { return i.getHeight(); });
    b.field("loaded", &Image::loaded);
    b.field("loader", &Image::loader);
    b.field("doCache", &Image::doCache);
    b.field("hitCount", &Image::hitCount);
    b.field("missCount", &Image::missCount);
    b.field("streaming", &Image::streaming);
    b.field("streamingClone", &Image::streamingClone);
    b.field("id", &Image::id);
    b.field("forceFixed", &Image::forceFixed);
    b.field("u0", &Image::u0);
    b.field("v0", &Image::v0);
    b.field("u1", &Image::u1);
    b.field("v1", &Image::v1);
    b.field("rotated", &Image::rotated);
    b.field("_width", &Image::_width);
    b.field("_height", &Image::_height);
    b.field("whiteSpaceLeft", &Image::whiteSpaceLeft);
    b.field("whiteSpaceRight", &Image::whiteSpaceRight);
    b.field("whiteSpaceTop", &Image::whiteSpaceTop);
    b.field("whiteSpaceBottom", &Image::whiteSpaceBottom);
    b.field("spriteSheet", &Image::spriteSheet);
    b.field("pixelBoundaryCache", &Image::pixelBoundaryCache);
}

}  // namespace qor::flash::display
