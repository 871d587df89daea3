#include "qor/resource/SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "core/Number.h"
#include "core/StaticReset.h"
#include "core/Trace.h"
#include "platform/Files.h"
#include "platform/Lib.h"
#include "qor/Config.h"
#include "qor/flash/display/Image.h"

namespace qor::resource {

using flash::display::Image;

namespace {
std::set<std::string> reportedFiles;
CORE_RESET([] { reportedFiles.clear(); });
}  // namespace

void SpriteSheet::reportMissingFile(const std::string& file) {
    if (!reportedFiles.insert(file).second) return;
    std::fprintf(stderr, "Missing picture data: %s could not be read; its pictures are not drawn.\n", file.c_str());
}

bool SpriteSheet::fullColor(const std::string&) const { return true; }

void SpriteSheet::clear(bool force) {
    // A failed read is tried again once a new scene wants the sheet.
    loadFailed = false;
    // A page under way is not wanted any more; its worker's work is dropped.
    pending_ = nullptr;
    masks_ = nullptr;
    maskedFrames_.clear();
    filling_ = false;
    if (!native) return;
    if (force || !keepInMemory) {
        native->dispose();
        native = nullptr;
        loaded = false;
    } else {
        loaded = false;
        native->releaseTexture();
    }
}

void SpriteSheet::preloadBytes() {
    if (!bytes) bytes = platform::ByteArray::readFile(imagePath());
}

std::string SpriteSheet::imagePath() const { return Config::dataPrefix + (file.empty() ? name : file) + ".png"; }

int SpriteSheet::pixelsLoaded() const { return native ? native->width() * native->height() : 0; }

int SpriteSheet::vmemUsed() const {
    if (!native) return 0;
    return native->width() * native->height() * (lowColor ? 2 : 4);
}

void SpriteSheet::reload() { loadPage(true); }

void SpriteSheet::requestDecode() {
    // A page that kept only its texture has nothing left once its renderer went.
    if (native && !native->usable()) {
        native = nullptr;
        filling_ = false;
    }
    if (native || loadFailed || pending_) return;
    // The frames' hit masks are read from the decoded pixels by the worker too.
    masks_ = std::make_shared<Masks>();
    maskedFrames_.clear();
    for (const auto& [frameName, image] : cachedImages) {
        if (image->alphaMask) continue;
        const int x = core::toInt32(std::min(image->u0, image->u1)), y = core::toInt32(std::min(image->v0, image->v1));
        const int w = core::toInt32(std::abs(image->u1 - image->u0)), h = core::toInt32(std::abs(image->v1 - image->v0));
        masks_->rectangles.push_back({x, y, w, h});
        maskedFrames_.push_back(image);
    }
    auto step = [masks = masks_](const std::uint32_t* pixels, int width, int height) {
        masks->made.reserve(masks->rectangles.size());
        for (const auto& [x, y, w, h] : masks->rectangles)
            masks->made.push_back(flash::display::AlphaMask::of(pixels, width, height, x, y, w, h));
    };
    // A page whose frames are copied keeps its pixels until it is first drawn, not made a texture at once.
    const bool texture = !framesCopied;
    if (bytes) {
        const auto& encoded = bytes->bytes();
        pending_ = platform::PictureDecoder::decodeBytes(
            std::make_shared<const std::vector<std::uint8_t>>(encoded.begin(), encoded.end()), std::move(step),
            texture);
    } else {
        // The path is found here: the worker reads the file and touches nothing of ours.
        const std::string path = platform::Files::resolve(imagePath());
        pending_ = platform::PictureDecoder::decodeFile(path.empty() ? imagePath() : path, std::move(step), texture);
    }
}

bool SpriteSheet::takeDecoded(Clock::time_point until) {
    if (ready()) return true;
    if (!filling_) {
        if (!pending_ || !platform::PictureDecoder::done(pending_)) return false;
        finishPage(false);
        // A page whose frames are copied keeps its pixels until it is drawn.
        if (!native || framesCopied) return ready();
        filling_ = true;
    }
    return fillTexture(until);
}

bool SpriteSheet::fillTexture(Clock::time_point until) {
    // 64 rows of a page 2048 pixels wide are half a megabyte: well under a millisecond.
    constexpr int BAND_ROWS = 64;
    while (!native->uploadSome(BAND_ROWS))
        if (Clock::now() >= until) return false;
    filling_ = false;
    return ready();
}

bool SpriteSheet::readyToDraw() {
    if (ready()) return native != nullptr;
    if (!platform::Lib::realTime()) {
        reload();
        return native != nullptr;
    }
    requestDecode();
    platform::PictureDecoder::hurry(pending_);
    return takeDecoded() && native;
}

void SpriteSheet::loadPage(bool makeTexture) {
    loaded = true;
    requestDecode();
    if (pending_) finishPage(makeTexture);
    else if (filling_) fillTexture(Clock::time_point::max());
}

void SpriteSheet::finishPage(bool makeTexture) {
    loaded = true;
    filling_ = false;
    lastRender = 0;
    lowColor = !fullColor(name);
    native = platform::PictureDecoder::take(pending_);
    pending_ = nullptr;
    const auto masks = std::move(masks_);
    const auto frames = std::move(maskedFrames_);
    maskedFrames_.clear();
    if (!native) {
        loadFailed = true;
        CORE_TRACE("got null hardware iamge");
        reportMissingFile(imagePath());
        return;
    }
    nativeWidth = native->width();
    nativeHeight = native->height();
    if (masks && masks->made.size() == frames.size())
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (!frames[i]->alphaMask) frames[i]->alphaMask = masks->made[i];
    native->keepTextureOnly();
    // The texture is made at once, so that the pixels go now: a scene that decodes its
    // pages ahead would otherwise hold all of them twice when it first draws them.
    if (makeTexture && !framesCopied) native->texture();
}

bool SpriteSheet::ready() const { return loadFailed || (native && native->usable() && !filling_); }

std::shared_ptr<platform::BitmapData> SpriteSheet::decodePage() {
    if (bytes) return platform::BitmapData::loadFromBytes(bytes->bytes());
    return platform::BitmapData::load(imagePath());
}

std::shared_ptr<platform::BitmapData> SpriteSheet::copyFrame(const Image& frame) {
    // An absent page is loaded with its pixels, which the copy is taken from.
    if (!native || !native->usable()) loadPage(false);
    if (!native) return nullptr;
    // A page that is a texture already has no pixels left: it is decoded again for the copy.
    const std::shared_ptr<platform::BitmapData> page = native->hasPixels() ? native : decodePage();
    if (!page) return nullptr;
    const double x = std::min(frame.u0, frame.u1), y = std::min(frame.v0, frame.v1);
    const int w = core::toInt32(std::abs(frame.u1 - frame.u0)), h = core::toInt32(std::abs(frame.v1 - frame.v0));
    if (w <= 0 || h <= 0 || w > platform::BitmapData::MAX_SIDE || h > platform::BitmapData::MAX_SIDE) return nullptr;
    return platform::BitmapData::copyOf(*page, core::toInt32(x), core::toInt32(y), w, h);
}

std::shared_ptr<Image> SpriteSheet::getImage(std::string_view frameName) {
    if (!native && Config::reloadOnImageGet) {
        CORE_TRACE("Loading: " + std::string(frameName) + " due to " + name);
        reload();
    }
    auto it = cachedImages.find(frameName);
    return it == cachedImages.end() ? nullptr : it->second;
}

namespace {
// Each value of the sheet packer's table is a number; a missing one reads as 0.
double number(const core::Dynamic& object, const char* key) { return object.get(key).asNumber(); }
}  // namespace

std::shared_ptr<Image> SpriteSheet::generateImage(const std::string& frameName, const core::Dynamic& entry) {
    auto image = Image::create();
    const core::Dynamic frame = entry.get("frame");
    const core::Dynamic source = entry.get("sourceSize");
    const core::Dynamic trimmed = entry.get("spriteSourceSize");
    const double x = number(frame, "x"), y = number(frame, "y"), w = number(frame, "w"), h = number(frame, "h");
    const bool rotated = entry.get("rotated").asBool();
    const double sw = number(source, "w"), sh = number(source, "h");
    const double tx = number(trimmed, "x"), ty = number(trimmed, "y"), tw = number(trimmed, "w"),
                 th = number(trimmed, "h");

    int left = core::toInt32(tx), right = core::toInt32(sw - (tx + tw));
    int top = core::toInt32(ty), bottom = core::toInt32(sh - (ty + th));
    int width = core::toInt32(sw), height = core::toInt32(sh);
    if (Config::doubleRes) {
        // Sheets are drawn at twice the game's size; the frame rectangle stays in sheet pixels.
        left /= 2;
        right /= 2;
        top /= 2;
        bottom /= 2;
        width /= 2;
        height /= 2;
    }
    image->whiteSpaceLeft = left;
    image->whiteSpaceRight = right;
    image->whiteSpaceTop = top;
    image->whiteSpaceBottom = bottom;
    image->_width = width;
    image->_height = height;
    if (rotated) {
        image->u0 = x + h;
        image->v0 = y;
        image->u1 = x;
        image->v1 = y + w;
    } else {
        image->u0 = x;
        image->v0 = y;
        image->u1 = x + w;
        image->v1 = y + h;
    }
    image->spriteSheet = self<SpriteSheet>();
    image->rotated = rotated;
    cachedImages[frameName] = image;
    return image;
}

void SpriteSheet::loadFrom(const core::Dynamic& frames) {
    images.clear();
    auto map = frames.mapPtr();
    if (!map) return;
    for (const auto& [key, entry] : *map) {
        // A table without pages puts every frame on its one page.
        if (entry.get("page").asNumber() != page) continue;
        images.push_back(key);
        generateImage(key, entry);
    }
}

CORE_REGISTER(SpriteSheet) {
    b.field("lowColor", &SpriteSheet::lowColor);
    b.field("lastRender", &SpriteSheet::lastRender);
    b.field("keepInMemory", &SpriteSheet::keepInMemory);
    b.field("name", &SpriteSheet::name);
    b.field("page", &SpriteSheet::page);
    b.field("file", &SpriteSheet::file);
    b.field("images", &SpriteSheet::images);
    b.field("native", &SpriteSheet::native);
    b.field("nativeWidth", &SpriteSheet::nativeWidth);
    b.field("nativeHeight", &SpriteSheet::nativeHeight);
    b.field("loaded", &SpriteSheet::loaded);
    b.field("cachedImages", &SpriteSheet::cachedImages);
}

}  // namespace qor::resource
