/*
 * Copies images, erases through a mask and measures text; the remaining image operations return
 * their input or the shared placeholder. To draw on a sheet frame without touching the sheet, a
 * caller takes clone, or cloneOnSheet followed later by ownPixels, which moves the frame into a
 * bitmap of its own. The static fields hold the current font, the cache with its counters and
 * tuning, and the placeholder, and reset puts them all back.
 */
#include "qor/tools/ImageManager.h"

#include "core/Number.h"
#include "core/PlainRandom.h"
#include "core/StaticReset.h"
#include "qor/Config.h"
#include "qor/flash/display/Image.h"
#include "qor/font/BitmapFont.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/tools/Interpolation.h"

namespace qor::tools {

using flash::display::Image;
using ImagePtr = ImageManager::ImagePtr;

namespace {

// The cache's tuning at start-up.
constexpr int kMaxCacheSize = 200;
constexpr double kRotationSnapInterval = 1;
constexpr double kBypassFunctionScalar = 2;
constexpr double kBypassFunctionOffset = 500;

}  // namespace

int ImageManager::maxCacheSize = kMaxCacheSize;
int ImageManager::imagesInCache = 0;
std::map<std::string, ImagePtr> ImageManager::imageCache;
double ImageManager::rotationSnapInterval = kRotationSnapInterval;
int ImageManager::cacheHitsThisSecond = 0;
int ImageManager::cacheMissesThisSecond = 0;
double ImageManager::bypassFunctionScalar = kBypassFunctionScalar;
double ImageManager::bypassFunctionOffset = kBypassFunctionOffset;
std::string ImageManager::curFont = Config::defaultFont;
ImagePtr ImageManager::_tempImage;

// The result is the same shared object as the argument, so drawing on it changes the original;
// take a clone first.
ImagePtr ImageManager::adjustImageBrightness(const ImagePtr& image, double) { return image; }
ImagePtr ImageManager::scaleImage(const ImagePtr& image, double, double) { return image; }
ImagePtr ImageManager::extendImage(const ImagePtr& image, int, int) { return image; }
ImagePtr ImageManager::scale9(const ImagePtr& image, int, int, double, double) { return image; }
ImagePtr ImageManager::rotateImage(const ImagePtr& image, double, bool) { return image; }
ImagePtr ImageManager::rotateAndScaleImage(const ImagePtr& image, double, double, double, bool) { return image; }
ImagePtr ImageManager::tintImage(const ImagePtr& image, const std::vector<double>&, const std::string&) { return image; }
ImagePtr ImageManager::alphaImage(const ImagePtr& image, double) { return image; }
ImagePtr ImageManager::addText(const ImagePtr& image, const std::string&, int, int) { return image; }
ImagePtr ImageManager::compositDestructive(const ImagePtr& target, const ImagePtr&, int, int) { return target; }
ImagePtr ImageManager::composit(const ImagePtr& target, const ImagePtr&, int, int) { return target; }
ImagePtr ImageManager::trim(const ImagePtr& image) { return image; }

// Made at the first request and then shared, so anything drawn on it shows up wherever a maker's
// result is used.
ImagePtr ImageManager::placeholder() {
    if (!_tempImage) _tempImage = Image::create(64, 64);
    return _tempImage;
}

ImagePtr ImageManager::createText(const std::string&, const std::string&, int, int, const core::Dynamic&,
                                  const core::Dynamic&) {
    return placeholder();
}
ImagePtr ImageManager::createLinearColourGradient(int, int, int, int) { return placeholder(); }
ImagePtr ImageManager::createCircle(int, int, double) { return placeholder(); }
ImagePtr ImageManager::createLine(int, int, double, const core::Dynamic&, const core::Dynamic&) { return placeholder(); }
ImagePtr ImageManager::createArrow(int, int, double) { return placeholder(); }

int ImageManager::textWidth(std::string_view text, const std::string& fontName, int size) {
    const auto font = font::BitmapFont::forName(fontName);
    return font ? core::toInt32(font->textWidth(text, size)) : 0;
}

ImagePtr ImageManager::cloneOnSheet(const Image& source) {
    auto copy = Image::create();
    copy->loaded = source.loaded;
    copy->doCache = source.doCache;
    copy->hitCount = source.hitCount;
    copy->missCount = source.missCount;
    copy->streaming = source.streaming;
    copy->forceFixed = source.forceFixed;
    copy->u0 = source.u0;
    copy->v0 = source.v0;
    copy->u1 = source.u1;
    copy->v1 = source.v1;
    copy->rotated = source.rotated;
    copy->_width = source._width;
    copy->_height = source._height;
    copy->whiteSpaceLeft = source.whiteSpaceLeft;
    copy->whiteSpaceRight = source.whiteSpaceRight;
    copy->whiteSpaceTop = source.whiteSpaceTop;
    copy->whiteSpaceBottom = source.whiteSpaceBottom;
    copy->pixelBoundaryCache = source.pixelBoundaryCache;
    copy->alphaMask = source.alphaMask;
    // The copy gets an id of its own instead of sharing the source's.
    copy->id = core::numberToText(core::PlainRandom::next());
    // The sheet is held by a weak reference. A source whose sheet is gone counts as stand-alone,
    // and its bitmap, if it has one, is cloned.
    copy->spriteSheet = source.spriteSheet;
    // Drawing on a stand-alone copy must leave the original untouched.
    if (copy->spriteSheet.expired() && source.native) copy->native = source.native->clone();
    return copy;
}

// ownPixels does nothing for a copy without a living sheet; such a copy already received its
// bitmap from cloneOnSheet.
ImagePtr ImageManager::clone(const Image& source) {
    auto copy = cloneOnSheet(source);
    ownPixels(*copy);
    return copy;
}

void ImageManager::ownPixels(Image& copy) {
    // The lock keeps the sheet alive while the frame is copied.
    const auto sheet = copy.spriteSheet.lock();
    if (!sheet) return;
    // A frame's copy holds the frame's rectangle alone, not its whole page: it is a picture
    // of its own, its texture rectangle the whole of its bitmap (turned as the frame is).
    copy.native = sheet->copyFrame(copy);
    // Letting go of the sheet also makes a second call return at the top, so later drawing is not
    // overwritten by a fresh copy of the frame.
    copy.spriteSheet.reset();
    // A frame whose page was never decoded by its sheet has no mask yet: the copy's own
    // pixels, as they are before anything is drawn on them, give it one.
    if (copy.alphaMask)
        copy.alphaMask = copy.alphaMask->movedTo(0, 0);
    else if (copy.native)
        copy.alphaMask = flash::display::AlphaMask::of(*copy.native, 0, 0, copy.native->width(), copy.native->height());
    // A first coordinate greater than the second marks a mirrored frame, and the mirroring must
    // survive: u from 0.75 to 0.5 becomes 1 to 0, while 0.5 to 0.75 becomes 0 to 1. Both
    // directions are noted before any coordinate is overwritten.
    const bool flippedU = copy.u0 > copy.u1, flippedV = copy.v0 > copy.v1;
    copy.u0 = flippedU ? 1 : 0;
    copy.u1 = 1 - copy.u0;
    copy.v0 = flippedV ? 1 : 0;
    copy.v1 = 1 - copy.v0;
}

void ImageManager::eraseDestructive(const ImagePtr& target, const ImagePtr& mask, int x, int y) {
    if (!target) return;
    // The place is in game units; a picture drawn at twice the game's size has two pixels a unit.
    if (Config::doubleRes) {
        x *= 2;
        y *= 2;
    }
    // The id changes even when a bitmap is missing and nothing gets erased.
    target->id = core::numberToText(core::PlainRandom::next());
    if (!target->native || !mask || !mask->native) return;
    auto& t = *target->native;
    const auto& m = *mask->native;
    // The mask's rectangle is limited to the target, with exclusive ends, so both bitmaps are read
    // within their bounds. A mask 10 pixels wide at x = -4 on a target of 64 covers columns 0 to 5
    // and is read from its own column 4. A mask wholly outside leaves an empty range.
    const int startX = Interpolation::lockValueInt(x, 0, t.width());
    const int endX = Interpolation::lockValueInt(m.width() + x, 0, t.width());
    const int startY = Interpolation::lockValueInt(y, 0, t.height());
    const int endY = Interpolation::lockValueInt(m.height() + y, 0, t.height());
    for (int px = startX; px < endX; ++px) {
        for (int py = startY; py < endY; ++py) {
            const std::uint32_t tp = t.getPixel32(px, py);
            // Only the mask's alpha counts, not its colour.
            const std::uint32_t ma = m.getPixel32(px - x, py - y) >> 24;
            // A target alpha of 200 under a mask alpha of 51 becomes 200 · 0.8 = 160; under 255 it
            // becomes 0. The colour bits stay as they were, even at alpha 0.
            const std::uint32_t ta = static_cast<std::uint32_t>(core::toInt32((tp >> 24) * (1 - ma / 255.0))) & 0xFFu;
            t.setPixel32(px, py, ta << 24 | (tp & 0xFFFFFFu));
        }
    }
}

// The key alone decides what is found. The base image only switches on the counting of hits and
// misses; a lookup without one leaves both counters alone.
ImagePtr ImageManager::accessFromCache(const std::string& key, const ImagePtr& base) {
    auto it = imageCache.find(key);
    if (it == imageCache.end() && base) {
        cacheMissesThisSecond += 1;
        return nullptr;
    }
    if (base) cacheHitsThisSecond += 1;
    return it == imageCache.end() ? nullptr : it->second;
}

// With the starting values, an image with 100 hits is bypassed once its misses exceed 100 · 2 +
// 500 = 700. The offset gives a new image room to miss before its hits matter. A null image is
// bypassed too.
bool ImageManager::shouldBypassCaching(const ImagePtr& image) {
    if (!image) return true;
    return image->hitCount * bypassFunctionScalar + bypassFunctionOffset < image->missCount;
}

// One side of length 1 is enough to count as not loaded, so a 1 by 20 image does as well.
bool ImageManager::isLoaded(const Image& image) { return image.getWidth() != 1 && image.getHeight() != 1; }

// Looks up without a base image, so the counters do not move. Since cache stores nothing, each
// call makes a new image unless imageCache already holds an entry under "blank".
ImagePtr ImageManager::getBlankImage() {
    auto image = accessFromCache("blank", nullptr);
    if (!image) {
        image = Image::create(1, 1, true, 0);
        image->id = "blamk";
        cache(image, nullptr);
    }
    return image;
}

// Uses the same constants as the definitions above, so start-up and reset cannot drift apart.
// Images still held elsewhere live on; the next maker call creates a new placeholder.
void ImageManager::reset() {
    maxCacheSize = kMaxCacheSize;
    rotationSnapInterval = kRotationSnapInterval;
    bypassFunctionScalar = kBypassFunctionScalar;
    bypassFunctionOffset = kBypassFunctionOffset;
    imageCache.clear();
    imagesInCache = 0;
    cacheHitsThisSecond = cacheMissesThisSecond = 0;
    curFont = Config::defaultFont;
    _tempImage = nullptr;
}
CORE_RESET(ImageManager::reset);

// Registers the font name and the two counters; the cache and its tuning are left out.
CORE_REGISTER(ImageManager) {
    b.staticField("curFont", &ImageManager::curFont);
    b.staticField("cacheHitsThisSecond", &ImageManager::cacheHitsThisSecond);
    b.staticField("cacheMissesThisSecond", &ImageManager::cacheMissesThisSecond);
}

}  // namespace qor::tools
