#pragma once
// The engine's picture: either a stand-alone platform bitmap of its own, or a frame of a
// sprite sheet (a rectangle of the sheet's texture, possibly stored a quarter turn
// rotated, with the transparent margins the packer trimmed off). Both kinds answer the
// same logical size and the same pixel hit test, so sprites, layouts and hit tests treat
// them alike.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "platform/BitmapData.h"
#include "qor/flash/display/AlphaMask.h"

namespace qor::resource {
class SpriteSheet;
}

namespace qor::flash::display {

class Image : public core::Object {
public:
    CORE_CLASS(Image, "qor.flash.display.Image", core::Object)

    // A size of 0 by 0 makes no bitmap (a sheet frame is made so); any other size makes a
    // bitmap filled with the colour (0xAARRGGBB, given to the platform as it is). The
    // alpha argument has no effect.
    static std::shared_ptr<Image> create(int width = 0, int height = 0, bool transparent = true,
                                         int color = 0xFFFFFF, double alpha = 1.0);
    void construct(int width = 0, int height = 0, bool transparent = true, int color = 0xFFFFFF,
                   double alpha = 1.0);
    // A blank 1 by 1 image; the bytes are not decoded.
    static std::shared_ptr<Image> makeFromBytes(const std::vector<std::uint8_t>& bytes);

    std::shared_ptr<platform::BitmapData> native;
    bool loaded = false;
    std::shared_ptr<core::Object> loader;
    bool doCache = false;
    int hitCount = 0;
    int missCount = 0;
    bool streaming = false;
    std::shared_ptr<Image> streamingClone;
    std::string id;
    // Smoothing override of the renderer: 0 none, 1 unsmoothed, above 1 smoothed.
    int forceFixed = 0;
    // The texture rectangle: sheet pixels for a frame, fractions 0..1 of its own bitmap
    // for a stand-alone image. A rotated frame swaps the roles of u and v.
    double u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    bool rotated = false;
    int _width = 0;
    int _height = 0;
    double whiteSpaceLeft = 0, whiteSpaceRight = 0, whiteSpaceTop = 0, whiteSpaceBottom = 0;
    std::weak_ptr<resource::SpriteSheet> spriteSheet;
    std::shared_ptr<std::vector<int>> pixelBoundaryCache;
    // Where the frame shows anything, in the units of its texture rectangle's pixels; made
    // by its sheet when the page is decoded (and carried over to a copy), so that hit
    // tests never read a page. Null for an image that has none.
    std::shared_ptr<const AlphaMask> alphaMask;

    // The smallest power of two not below n, and at least 2.
    virtual int pow2(int n) const;
    // Whether the logical point shows an opaque pixel (x, y from the top-left corner).
    virtual bool pixelCheck(double x, double y);
    virtual bool invalid() const;
    virtual int getWidth() const { return _width; }
    virtual int getHeight() const { return _height; }
    // [left, right, top, bottom] of the area inside the trimmed margins.
    virtual std::vector<int> getPixelBoundaries() const;
    virtual void loadFromBytes(const std::vector<std::uint8_t>& bytes);
    virtual void imageLoaderHandler(std::shared_ptr<platform::BitmapData> loadedBitmap);
};

}  // namespace qor::flash::display
