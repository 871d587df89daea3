/*
 * Keeps a picture as 0xAARRGGBB words with straight alpha and brings a texture up to date with
 * them. Pixels come from a fill, a copy or decoded image bytes; the drawing methods clip to the
 * bitmap, write, and then call markChanged, which raises changes_ and widens one changed
 * rectangle. uploadSome sends that rectangle in bands of rows and sets uploadedChanges_ to
 * changes_ once all of it is sent. A bitmap kept as texture only then gives up its pixels, after
 * which drawing on it does nothing. A texture counts only while Video::generation() is the one it
 * was made in.
 */
#include "platform/BitmapData.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "core/Trace.h"
#include "platform/CoverGrid.h"
#include "platform/Files.h"
#include "platform/TextureMemory.h"
#include "platform/Video.h"

namespace platform {

CORE_REGISTER(BitmapData) {}

namespace {

// The reason of the last failed load or save. A later success does not clear it, so it means
// something only right after a failure.
std::string& errorText() {
    static std::string e;
    return e;
}

// Returns null so that a loader can record the reason and leave in one statement.
std::shared_ptr<BitmapData> failLoad(const std::string& what) {
    errorText() = what;
    CORE_TRACE(what);
    return nullptr;
}

// A double pixel coordinate as an int, without undefined behaviour for huge values or NaN.
int toPixel(double v) {
    if (!(v == v)) return 0;
    // These limits, rather than those of int, leave room to add two such values without overflow.
    if (v < -1e9) return -1000000000;
    if (v > 1e9) return 1000000000;
    // Floor and not a plain cast, which would round -0.5 to 0 and pull a pixel from outside onto
    // the edge.
    return static_cast<int>(std::floor(v));
}

// The shift picks the channel: 24 for alpha, 16 for red, 8 for green, 0 for blue.
std::uint8_t channel(std::uint32_t argb, int shift) { return static_cast<std::uint8_t>((argb >> shift) & 0xFF); }

std::uint32_t clampChannel(double v) {
    // Written as a negation so that NaN gives 0 too. Fractions are cut off below: 254.9 gives 254.
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<std::uint32_t>(v);
}

// Draws src over dst, both with straight alpha, so the weighted colour sum is divided by the
// resulting alpha. 0x80FF0000 over 0xFF0000FF gives alpha 128 + 127 = 255, red 255 * 128 / 255 =
// 128 and blue 127, thus 0xFF80007F.
std::uint32_t blendOver(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t sa = src >> 24;
    if (sa == 255) return src;
    if (sa == 0) return dst;
    const std::uint32_t da = dst >> 24;
    const std::uint32_t outA = sa + da * (255 - sa) / 255;
    if (outA == 0) return 0;
    std::uint32_t out = outA << 24;
    for (int shift : {16, 8, 0}) {
        const std::uint32_t s = channel(src, shift), d = channel(dst, shift);
        const std::uint32_t c = (s * sa + d * da * (255 - sa) / 255) / outA;
        out |= std::min<std::uint32_t>(c, 255) << shift;
    }
    return out;
}

}  // namespace

BitmapData::~BitmapData() { destroyTexture(); }

// Counts up from 1 and does not give a number twice, even when the bitmap that had it is gone.
std::uint64_t BitmapData::nextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

// A size out of range throws here, while the loaders answer a bad image with null and a reason.
std::shared_ptr<BitmapData> BitmapData::create(int width, int height, bool transparent, std::uint32_t fillColor) {
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE)
        throw std::invalid_argument("Invalid bitmap size: " + std::to_string(width) + " x " + std::to_string(height));
    auto b = std::make_shared<BitmapData>();
    b->width_ = width;
    b->height_ = height;
    b->transparent_ = transparent;
    b->pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                      b->opaqueUnlessTransparent(fillColor));
    b->markAllChanged();
    return b;
}

// The rectangle may reach past the source: what lies outside becomes 0, fully clear, which is why
// the copy is transparent even when the source is not.
std::shared_ptr<BitmapData> BitmapData::copyOf(const BitmapData& source, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE)
        throw std::invalid_argument("Invalid bitmap size: " + std::to_string(width) + " x " + std::to_string(height));
    // Not filled first, because the loop writes each row from end to end.
    auto b = unfilled(width, height);
    b->transparent_ = true;
    const std::uint32_t forced = source.transparent_ ? 0 : 0xFF000000u;
    // The columns of each row that the source holds, by 64 bits so that the sums cannot wrap.
    const long long left = std::clamp<long long>(-static_cast<long long>(x), 0, width);
    // For a source 10 wide, x = -3 and width = 8, left is 3 and right 8: columns 0 to 2 are
    // cleared and 3 to 7 take the source's columns 0 to 4.
    const long long right = std::clamp<long long>(static_cast<long long>(source.width_) - x, left, width);
    for (int row = 0; row < height; ++row) {
        std::uint32_t* d = b->pixels_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
        const long long sy = static_cast<long long>(y) + row;
        // The test of left and right keeps a rectangle wholly beside the source from forming a
        // pointer outside its row.
        const bool inside = source.hasPixels() && sy >= 0 && sy < source.height_ && left < right;
        if (!inside) {
            std::fill_n(d, width, 0u);
            continue;
        }
        std::fill_n(d, left, 0u);
        const std::uint32_t* s = source.pixels_.data() + static_cast<std::size_t>(sy) * source.width_ + (x + left);
        // A transparent source's row is copied as it stands; only an opaque one needs its alpha set.
        std::copy_n(s, right - left, d + left);
        if (forced != 0)
            for (long long col = left; col < right; ++col) d[col] |= forced;
        std::fill(d + right, d + width, 0u);
    }
    // Made last, from the finished pixels; a grid set earlier would describe a buffer not yet
    // written.
    b->cover_ = CoverGrid::of(b->pixels_.data(), width, height);
    return b;
}

std::shared_ptr<BitmapData> BitmapData::fromPixels(int width, int height, std::vector<std::uint32_t> pixels) {
    // Pixels is a container type of its own, so the words are copied here; adopt checks their
    // number.
    return adopt(width, height, Pixels(pixels.begin(), pixels.end()));
}

// Promises nothing about the pixel values and does not check the sides: the caller checks them
// first and must write every pixel before the bitmap is used.
std::shared_ptr<BitmapData> BitmapData::unfilled(int width, int height) {
    auto b = std::make_shared<BitmapData>();
    b->width_ = width;
    b->height_ = height;
    b->pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    b->markAllChanged();
    return b;
}

std::shared_ptr<BitmapData> BitmapData::load(const std::string& path) {
    auto bytes = Files::readFile(path);
    if (!bytes) return failLoad("cannot load image " + path + ": no such file");
    auto b = loadFromBytes(*bytes);
    // The text is put together from the inner reason before failLoad replaces that reason with it.
    if (!b) return failLoad("cannot load image " + path + ": " + errorText());
    return b;
}

std::shared_ptr<BitmapData> BitmapData::loadFromBytes(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return failLoad("no image data");
    // SDL takes the length of a memory block as an int.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return failLoad("image data too large");
    static constexpr std::uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The format is told by the content, not by a file name; the length is tested first so that
    // short data is not read past its end.
    if (bytes.size() >= sizeof PNG_SIGNATURE && std::equal(PNG_SIGNATURE, PNG_SIGNATURE + 8, bytes.begin()))
        return decodePng(bytes);
    return decodeOther(bytes);
}

namespace {
// Takes 64 bits so that libpng's unsigned sides cannot turn negative on the way in.
bool sideInRange(std::int64_t side) { return side > 0 && side <= BitmapData::MAX_SIDE; }
std::string sizeText(std::int64_t w, std::int64_t h) { return std::to_string(w) + " x " + std::to_string(h); }
}  // namespace

// libpng writes the rows straight into the given buffer, in the order of our 0xAARRGGBB
// words, with straight alpha: no surface in between and no buffer cleared first.
bool BitmapData::decodePngPixels(const std::uint8_t* data, std::size_t size, Pixels& pixels, int& width, int& height,
                                 std::string& error) {
    png_image image{};
    // libpng refuses the structure unless the version is set beforehand.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        error = std::string("not a readable image (") + image.message + ")";
        return false;
    }
    if (!sideInRange(image.width) || !sideInRange(image.height)) {
        // Between a successful begin and the finish libpng holds memory for the image, so leaving
        // early has to free it.
        png_image_free(&image);
        error = "image size out of range: " + sizeText(image.width, image.height);
        return false;
    }
    // The format names the order of bytes in memory: on a little-endian machine a 0xAARRGGBB word
    // is stored as blue, green, red, alpha.
    image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The row length counts components, four to a pixel. No background or colour map is needed,
    // since the format has alpha and no palette; libpng frees its own state whether this succeeds
    // or not.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), static_cast<png_int_32>(image.width * 4), nullptr)) {
        error = std::string("not a readable image (") + image.message + ")";
        return false;
    }
    return true;
}

std::shared_ptr<BitmapData> BitmapData::decodePng(const std::vector<std::uint8_t>& bytes) {
    Pixels pixels;
    int width = 0, height = 0;
    std::string error;
    if (!decodePngPixels(bytes.data(), bytes.size(), pixels, width, height, error)) return failLoad(error);
    return adopt(width, height, std::move(pixels));
}

// Lets a caller that found out elsewhere that there is no picture record the reason just as the
// loaders do.
std::shared_ptr<BitmapData> BitmapData::noPicture(const std::string& why) { return failLoad(why); }

// Takes the buffer over without copying. The other methods find a pixel by y * width + x, so a
// buffer of another length would be read past its end and is refused.
std::shared_ptr<BitmapData> BitmapData::adopt(int width, int height, Pixels pixels) {
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("Invalid bitmap pixels for " + std::to_string(width) + " x " + std::to_string(height));
    auto b = std::make_shared<BitmapData>();
    b->width_ = width;
    b->height_ = height;
    b->pixels_ = std::move(pixels);
    b->markAllChanged();
    return b;
}

// The grid may be shared with another holder, since markChanged copies a shared one before
// altering it.
void BitmapData::setCover(std::shared_ptr<CoverGrid> cover) {
    cover_ = std::move(cover);
}

// Held until uploadSome makes the first texture and passes it on; a texture made after that gets
// none.
void BitmapData::setTextureMemory(std::unique_ptr<TextureMemory> memory) { textureMemory_ = std::move(memory); }

// Other formats (the window icon's BMP) through SDL_image, converted into the bitmap's buffer.
std::shared_ptr<BitmapData> BitmapData::decodeOther(const std::vector<std::uint8_t>& bytes) {
    // Reads the bytes in place, so they have to stay until the image is decoded.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 has SDL_image close the stream itself, also when decoding fails.
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!decoded) return failLoad(std::string("not a readable image (") + IMG_GetError() + ")");
    if (SDL_ISPIXELFORMAT_INDEXED(decoded->format->format)) {
        // A palette is not converted row by row: SDL makes a true-colour copy first.
        SDL_Surface* trueColour = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(decoded);
        decoded = trueColour;
        if (!decoded) return failLoad(std::string("cannot convert image: ") + SDL_GetError());
    }
    const int w = decoded->w, h = decoded->h;
    std::shared_ptr<BitmapData> b;
    if (sideInRange(w) && sideInRange(h)) {
        b = unfilled(w, h);
        // A surface's pixels may be read only while it is locked, as SDL may hold them in a packed
        // form.
        SDL_LockSurface(decoded);
        const int converted = SDL_ConvertPixels(w, h, decoded->format->format, decoded->pixels, decoded->pitch,
                                                SDL_PIXELFORMAT_ARGB8888, b->pixels_.data(), w * 4);
        SDL_UnlockSurface(decoded);
        // The surface still has to be freed, so the failure is only noted here and reported
        // further down.
        if (converted != 0) b = nullptr;
    }
    SDL_FreeSurface(decoded);
    // Tested again after the surface is freed, so that success and both failures share the one
    // release above.
    if (!sideInRange(w) || !sideInRange(h)) return failLoad("image size out of range: " + sizeText(w, h));
    if (!b) return failLoad(std::string("cannot convert image: ") + SDL_GetError());
    return b;
}

const std::string& BitmapData::lastError() { return errorText(); }

namespace {

// Frees the surface on each way out of a writer, the failing ones included.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A surface over the pixels themselves, for the writers, which only read it.
SurfacePtr surfaceOf(const BitmapData::Pixels& pixels, int width, int height) {
    // SDL asks for a pointer it could write through. The surface borrows the pixels and does not
    // free them, so it must not outlive the buffer.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height, 32,
                                                         width * 4, SDL_PIXELFORMAT_ARGB8888));
}

// Unlike failLoad it does not trace, so the reason is found in lastError() alone.
bool failSave(const std::string& what) {
    errorText() = what;
    return false;
}

}  // namespace

bool BitmapData::savePNG(const std::string& path) const {
    // Also the case of a texture-only bitmap after its upload: the pixels cannot be written out
    // from then on.
    if (!hasPixels()) return failSave("cannot write " + path + ": the bitmap has no pixels");
    SurfacePtr surface = surfaceOf(pixels_, width_, height_);
    if (!surface) return failSave("cannot write " + path + ": " + SDL_GetError());
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) return failSave("cannot write " + path + ": " + IMG_GetError());
    return true;
}

bool BitmapData::saveBMP(const std::string& path) const {
    if (!hasPixels()) return failSave("cannot write " + path + ": the bitmap has no pixels");
    SurfacePtr surface = surfaceOf(pixels_, width_, height_);
    if (!surface || SDL_SaveBMP(surface.get(), path.c_str()) != 0)
        return failSave("cannot write " + path + ": " + SDL_GetError());
    return true;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    // Outside the bitmap, or once its pixels are given up, the answer is 0, which cannot be told
    // from a clear pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || !hasPixels()) return 0;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || !hasPixels()) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = opaqueUnlessTransparent(argb);
    // Ends are exclusive in changed rectangles, so one pixel runs from x to x + 1.
    markChanged(x, y, x + 1, y + 1);
}

void BitmapData::setPixel(int x, int y, std::uint32_t rgb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || !hasPixels()) return;
    std::uint32_t& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    // Keeps the pixel's own alpha and ignores the top byte given: 0xFF445566 set on 0x80112233
    // gives 0x80445566.
    p = (p & 0xFF000000u) | (rgb & 0xFFFFFF);
    markChanged(x, y, x + 1, y + 1);
}

// Has pixels of its own, so drawing on one does not alter the other. The texture is not shared:
// the clone makes one when it is first needed.
std::shared_ptr<BitmapData> BitmapData::clone() const {
    auto b = std::make_shared<BitmapData>();
    b->width_ = width_;
    b->height_ = height_;
    b->transparent_ = transparent_;
    b->pixels_ = pixels_;
    b->markAllChanged();
    return b;
}

// Gives whole pixels with exclusive ends, and false when none are left. The far edge is rounded
// down from the sum, not from its parts: x = 1.6 and width = 2.6 give 1 to 4, where rounding each
// first would end at 3.
bool BitmapData::clip(const Rectangle& r, int& x0, int& y0, int& x1, int& y1) const {
    x0 = std::max(toPixel(r.x), 0);
    y0 = std::max(toPixel(r.y), 0);
    x1 = std::min(toPixel(r.x + r.width), width_);
    y1 = std::min(toPixel(r.y + r.height), height_);
    return x0 < x1 && y0 < y1;
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                            bool mergeAlpha) {
    if (!hasPixels() || !source.hasPixels()) return;
    int sx0, sy0, sx1, sy1;
    if (!source.clip(sourceRect, sx0, sy0, sx1, sy1)) return;
    // The destination of the clipped source's corner, then clipped to this bitmap.
    int dx0 = toPixel(destPoint.x) + (sx0 - toPixel(sourceRect.x));
    int dy0 = toPixel(destPoint.y) + (sy0 - toPixel(sourceRect.y));
    // A destination left of the bitmap skips as many source columns: at -3, a source 10 wide
    // starts at its column 3 and 7 columns remain.
    if (dx0 < 0) { sx0 -= dx0; dx0 = 0; }
    if (dy0 < 0) { sy0 -= dy0; dy0 = 0; }
    const int w = std::min(sx1 - sx0, width_ - dx0);
    const int h = std::min(sy1 - sy0, height_ - dy0);
    if (w <= 0 || h <= 0) return;
    // Copying within one bitmap may overlap: read from a copy of the source rows.
    Pixels copy;
    const Pixels* from = &source.pixels_;
    if (&source == this) {
        // A copy into itself could otherwise read pixels it has just written.
        copy = pixels_;
        from = &copy;
    }
    for (int row = 0; row < h; ++row) {
        const std::uint32_t* s = from->data() + static_cast<std::size_t>(sy0 + row) * source.width_ + sx0;
        std::uint32_t* d = pixels_.data() + static_cast<std::size_t>(dy0 + row) * width_ + dx0;
        for (int col = 0; col < w; ++col) {
            // An opaque source counts as fully opaque whatever its alpha bytes hold, so merging it
            // simply replaces.
            const std::uint32_t src = source.transparent_ ? s[col] : (s[col] | 0xFF000000u);
            d[col] = opaqueUnlessTransparent(mergeAlpha ? blendOver(src, d[col]) : src);
        }
    }
    markChanged(dx0, dy0, dx0 + w, dy0 + h);
}

// Replaces the pixels, alpha included, and does not blend a half-clear colour over them.
void BitmapData::fillRect(const Rectangle& rect, std::uint32_t argb) {
    int x0, y0, x1, y1;
    if (!hasPixels() || !clip(rect, x0, y0, x1, y1)) return;
    const std::uint32_t value = opaqueUnlessTransparent(argb);
    for (int y = y0; y < y1; ++y)
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + x0, x1 - x0, value);
    markChanged(x0, y0, x1, y1);
}

void BitmapData::colorTransform(const Rectangle& rect, const ColorTransform& t) {
    int x0, y0, x1, y1;
    if (!hasPixels() || !clip(rect, x0, y0, x1, y1)) return;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            std::uint32_t& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
            // Each channel is scaled, then shifted, then limited: 200 with multiplier 0.5 and
            // offset 20 gives 120. With straight alpha the colours need no correction when alpha
            // changes.
            const std::uint32_t a = clampChannel(channel(p, 24) * t.alphaMultiplier + t.alphaOffset);
            const std::uint32_t r = clampChannel(channel(p, 16) * t.redMultiplier + t.redOffset);
            const std::uint32_t g = clampChannel(channel(p, 8) * t.greenMultiplier + t.greenOffset);
            const std::uint32_t b = clampChannel(channel(p, 0) * t.blueMultiplier + t.blueOffset);
            p = opaqueUnlessTransparent((a << 24) | (r << 16) | (g << 8) | b);
        }
    }
    markChanged(x0, y0, x1, y1);
}

void BitmapData::adjustBrightness(double amount) {
    ColorTransform t;
    // The amount is a share of the full range: 0.2 adds 51 to each colour, 1 makes every colour
    // 255 and -1 makes it 0.
    t.redOffset = t.greenOffset = t.blueOffset = amount * 255;
    colorTransform(Rectangle{0, 0, static_cast<double>(width_), static_cast<double>(height_)}, t);
}

void BitmapData::dispose() {
    destroyTexture();
    textureMemory_.reset();
    cover_.reset();
    // Swapping with an empty buffer gives the memory back, which clear() would keep reserved.
    Pixels().swap(pixels_);
    width_ = height_ = 0;
    textureOnly_ = false;
    // Makes the answer solidColour may have kept out of date.
    ++changes_;
}

void BitmapData::releaseTexture() {
    // Here the texture is the picture's last copy; in other cases uploadSome can make it again
    // from the pixels.
    if (textureOnly_ && !hasPixels()) return;
    destroyTexture();
}

void BitmapData::destroyTexture() {
    // A texture of a renderer that is gone was freed with it.
    if (texture_ && textureGeneration_ == Video::generation() && Video::renderer()) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

// A bitmap may still have its size but nothing to draw, when its pixels were given up and the
// renderer holding its texture went.
bool BitmapData::usable() const {
    if (disposed()) return false;
    return hasPixels() || (texture_ && textureGeneration_ == Video::generation() && Video::renderer());
}

// Takes effect at once if the texture is up to date, otherwise at the end of the upload that makes
// it so.
void BitmapData::keepTextureOnly() {
    textureOnly_ = true;
    dropPixelsIfUploaded();
}

void BitmapData::dropPixelsIfUploaded() {
    // The pixels may go only when a texture of the present renderer holds their latest change;
    // otherwise the newest picture would be lost.
    if (!textureOnly_ || !texture_ || textureGeneration_ != Video::generation() || uploadedChanges_ != changes_) return;
    solidColour();  // looked at while the pixels are there
    Pixels().swap(pixels_);
}

// The answer is kept with the value of changes_ it was found for. Giving up the pixels does not
// raise that count, so a texture-only bitmap can still answer.
std::optional<std::uint32_t> BitmapData::solidColour() {
    if (solidChanges_ == changes_) return solid_;
    if (!hasPixels()) return std::nullopt;
    solidChanges_ = changes_;
    const std::uint32_t first = pixels_.front();
    const bool one = std::all_of(pixels_.begin(), pixels_.end(), [first](std::uint32_t p) { return p == first; });
    solid_ = one ? std::optional<std::uint32_t>(first) : std::nullopt;
    return solid_;
}

void BitmapData::markAllChanged() { markChanged(0, 0, width_, height_); }

void BitmapData::markChanged(int x0, int y0, int x1, int y1) {
    ++changes_;
    if (cover_) {
        // A grid another bitmap shares (a clone's) is copied before it is changed.
        if (cover_.use_count() > 1) cover_ = std::make_shared<CoverGrid>(*cover_);
        cover_->unsettle(x0, y0, x1, y1);
    }
    // An empty rectangle is replaced, not widened: joining 0 to 0 with a change at 50 to 60 would
    // wrongly mark 0 to 60.
    if (dirtyX0_ >= dirtyX1_) {
        dirtyX0_ = x0, dirtyY0_ = y0, dirtyX1_ = x1, dirtyY1_ = y1;
        return;
    }
    // One rectangle holds all changes, so single pixels at (0, 0) and (99, 99) mark 100 by 100
    // pixels for upload.
    dirtyX0_ = std::min(dirtyX0_, x0);
    dirtyY0_ = std::min(dirtyY0_, y0);
    dirtyX1_ = std::max(dirtyX1_, x1);
    dirtyY1_ = std::max(dirtyY1_, y1);
}

// False means rows are left and it should be called again; true means another call has nothing to
// do now, also when no texture could be made. With 100 changed rows and 40 a call it returns
// false, false, true.
bool BitmapData::uploadSome(int rows) {
    SDL_Renderer* renderer = Video::renderer();
    if (!renderer || disposed()) return true;
    // Only forgotten, not destroyed: it was freed together with its renderer.
    if (texture_ && textureGeneration_ != Video::generation()) texture_ = nullptr;
    // Without pixels the texture is all there is (none once its renderer went).
    if (!hasPixels()) return true;
    if (!texture_) {
        texture_ = TextureMemory::createTexture(renderer, width_, height_, std::move(textureMemory_));
        if (!texture_) {
            CORE_TRACE(std::string("cannot make a texture: ") + SDL_GetError());
            return true;
        }
        textureGeneration_ = Video::generation();
        // A new texture takes every pixel; the pixels themselves did not change.
        dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = width_, dirtyY1_ = height_;
    } else if (uploadedChanges_ == changes_) {
        return true;
    }
    if (dirtyX0_ < dirtyX1_ && dirtyY0_ < dirtyY1_) {
        // The rows from the top of what changed; the rest stays changed for the next call.
        const int band = std::min(std::max(rows, 1), dirtyY1_ - dirtyY0_);
        const SDL_Rect area{dirtyX0_, dirtyY0_, dirtyX1_ - dirtyX0_, band};
        // Points at the first changed pixel, while the row length passed on stays that of the
        // whole bitmap, so SDL steps over the columns beside the area.
        const std::uint32_t* first = pixels_.data() + static_cast<std::size_t>(dirtyY0_) * width_ + dirtyX0_;
        SDL_UpdateTexture(texture_, &area, first, width_ * 4);
        dirtyY0_ += band;
        // uploadedChanges_ stays behind, so the next call goes on from here; a change made in
        // between widens what is left.
        if (dirtyY0_ < dirtyY1_) return false;
    }
    dirtyX0_ = dirtyX1_ = dirtyY0_ = dirtyY1_ = 0;
    uploadedChanges_ = changes_;
    // Comes last, because it compares the two counts that were just made equal.
    dropPixelsIfUploaded();
    return true;
}

SDL_Texture* BitmapData::texture() {
    if (!Video::renderer() || disposed()) return nullptr;
    // As many rows as the bitmap has, so one call sends all that changed. The result may still be
    // null, if no texture could be made or the last copy went with its renderer.
    uploadSome(height_);
    return texture_;
}

}  // namespace platform
