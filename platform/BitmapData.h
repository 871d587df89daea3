#pragma once
// A picture in memory: 32-bit pixels 0xAARRGGBB, straight (not premultiplied) alpha,
// rows top to bottom. The renderer makes a texture of it when it is first drawn and
// uploads again only the area changed since (ship hulls are erased pixel by pixel in
// battle). A picture that is only ever drawn (a sprite-sheet page) can let its pixels go
// once they are in its texture, so that it is not held twice.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Object.h"
#include "platform/ColorTransform.h"
#include "platform/Point.h"
#include "platform/Rectangle.h"
#include "platform/UninitialisedAllocator.h"

struct SDL_Texture;

namespace platform {

class CoverGrid;
class TextureMemory;

class BitmapData : public core::Object {
public:
    CORE_CLASS(BitmapData, "platform.BitmapData", core::Object)

    using Pixels = std::vector<std::uint32_t, UninitialisedAllocator<std::uint32_t>>;

    // The largest side we accept: bigger than any texture a renderer takes.
    static constexpr int MAX_SIDE = 16384;

    BitmapData() = default;
    ~BitmapData() override;

    // A bitmap filled with the colour (0xAARRGGBB; alpha forced opaque when not
    // transparent). Throws std::invalid_argument for a side of 0 or less or too large.
    static std::shared_ptr<BitmapData> create(int width, int height, bool transparent = true,
                                              std::uint32_t fillColor = 0xFFFFFFFF);
    // A bitmap of the source's rectangle (x, y, width by height of its pixels), the pixels
    // written once, straight from the source, not filled first and then overwritten. What
    // lies outside the source, and all of it when the source has no pixels, is transparent.
    // Throws as create does for a bad size.
    static std::shared_ptr<BitmapData> copyOf(const BitmapData& source, int x, int y, int width, int height);
    // Takes the pixels as they are; they must hold width × height values.
    static std::shared_ptr<BitmapData> fromPixels(int width, int height, std::vector<std::uint32_t> pixels);
    // A PNG or BMP file, named as Files names it (relative to the data folder), or image
    // bytes. Null when the file is missing or is not a readable picture; the reason is
    // traced and kept in lastError(). A PNG is decoded straight into the bitmap's buffer.
    static std::shared_ptr<BitmapData> load(const std::string& path);
    static std::shared_ptr<BitmapData> loadFromBytes(const std::vector<std::uint8_t>& bytes);
    static const std::string& lastError();
    // Decodes PNG bytes into pixels of this class's layout, touching nothing shared: a worker
    // thread decodes pictures with it. False with the reason in `error`.
    static bool decodePngPixels(const std::uint8_t* data, std::size_t size, Pixels& pixels, int& width,
                                int& height, std::string& error);
    // No bitmap: the reason is traced and kept in lastError() as a failed load's is.
    static std::shared_ptr<BitmapData> noPicture(const std::string& why);
    // A bitmap that takes the pixels as they are (width × height of them), without a copy.
    static std::shared_ptr<BitmapData> adopt(int width, int height, Pixels pixels);

    // Writes the picture to the path as given (not through the data or save folder): PNG,
    // or a 32-bit BMP that keeps the alpha channel. False when the bitmap is disposed or
    // the file cannot be written; the reason is kept in lastError().
    bool savePNG(const std::string& path) const;
    bool saveBMP(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    bool disposed() const { return width_ == 0; }
    // False once the pixels went to the texture alone (see keepTextureOnly).
    bool hasPixels() const { return !pixels_.empty(); }
    // Whether it can still be drawn: it has its pixels, or a texture of the current renderer.
    bool usable() const;

    // From the next upload on, the pixels are let go once they are in the texture; at once
    // when the texture is already up to date. Reads then give 0, writes and copies into it
    // are ignored, and releaseTexture keeps the texture, which is all there is of it.
    // For pictures that are drawn and never read or drawn into.
    void keepTextureOnly();

    // Reads outside the bitmap give 0; writes outside it are ignored.
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel(int x, int y, std::uint32_t rgb);  // keeps the pixel's alpha

    std::shared_ptr<BitmapData> clone() const;
    // Copies the source's rectangle to the destination point; both are clipped to the
    // bitmaps. With mergeAlpha the source is blended over what is there.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                    bool mergeAlpha = false);
    void fillRect(const Rectangle& rect, std::uint32_t argb);
    void colorTransform(const Rectangle& rect, const ColorTransform& transform);
    // Adds amount · 255 to the red, green and blue of every pixel (-1 black, 1 white).
    void adjustBrightness(double amount);

    // Frees the pixels and the texture; the bitmap reads as 0 by 0 from then on.
    void dispose();
    // Drops the texture only; it is made again from the pixels when next drawn. A bitmap
    // that kept its texture only keeps it.
    void releaseTexture();
    bool hasTexture() const { return texture_ != nullptr; }

    // Where the picture shows anything, as made from its pixels when it was decoded or copied
    // (a large one); null when it has none. A change of the pixels leaves the cells it reaches
    // neither clear nor opaque.
    const CoverGrid* cover() const { return cover_.get(); }
    void setCover(std::shared_ptr<CoverGrid> cover);
    // Memory made ready for the texture (see TextureMemory), taken when the texture is made.
    void setTextureMemory(std::unique_ptr<TextureMemory> memory);

    // The one colour (0xAARRGGBB) every pixel has, if they all have it: such a picture is
    // drawn in a window as flat colour, which a renderer drawing in software blends several
    // times faster than a texture (a fade's veil over the whole window). None for a picture
    // of several colours, or one whose pixels went before they were looked at.
    std::optional<std::uint32_t> solidColour();

    // Raised by every change of the pixels.
    std::uint64_t changeCount() const { return changes_; }
    // Different for every bitmap the program makes, even one made where a freed one was.
    std::uint64_t serial() const { return serial_; }
    const Pixels& pixels() const { return pixels_; }

    // The texture for the current renderer, made or brought up to date as needed; null
    // when there is no renderer or the renderer refuses it. Used by Graphics.
    SDL_Texture* texture();
    // Makes the texture if there is none and uploads at most `rows` rows of what changed
    // since the last upload, so that a large picture's upload can be spread over several
    // ticks; true once nothing is left to upload (or the renderer refused the texture).
    bool uploadSome(int rows);

private:
    static std::shared_ptr<BitmapData> decodePng(const std::vector<std::uint8_t>& bytes);
    static std::shared_ptr<BitmapData> decodeOther(const std::vector<std::uint8_t>& bytes);
    // An empty bitmap of that size with a buffer for its pixels, which the caller fills.
    static std::shared_ptr<BitmapData> unfilled(int width, int height);
    static std::uint64_t nextSerial();
    void destroyTexture();
    void dropPixelsIfUploaded();
    void markAllChanged();
    void markChanged(int x0, int y0, int x1, int y1);
    bool clip(const Rectangle& r, int& x0, int& y0, int& x1, int& y1) const;
    std::uint32_t opaqueUnlessTransparent(std::uint32_t argb) const {
        return transparent_ ? argb : (argb | 0xFF000000u);
    }

    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    Pixels pixels_;
    std::uint64_t changes_ = 0;
    std::uint64_t serial_ = nextSerial();
    bool textureOnly_ = false;

    std::shared_ptr<CoverGrid> cover_;
    std::uint64_t solidChanges_ = ~std::uint64_t{0};  // the changes solid_ was found at
    std::optional<std::uint32_t> solid_;

    SDL_Texture* texture_ = nullptr;
    std::unique_ptr<TextureMemory> textureMemory_;  // for the next texture made, when made ready
    std::uint64_t textureGeneration_ = 0;  // the renderer the texture belongs to
    std::uint64_t uploadedChanges_ = 0;
    // The area changed since the last upload (x1, y1 exclusive); empty when x0 >= x1.
    int dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;
};

}  // namespace platform
