#pragma once
// Static operations on engine images, and the name of the font text is set in (curFont).
// Only measuring text, copying an image to draw on and erasing through a mask do real work:
// the derivations (brightness, scale, rotation, tint, ...) hand their image back unchanged,
// and the makers of simple images all give one shared 64 by 64 placeholder. The game's
// look was tuned with exactly that, so a button's over and down images equal its normal
// one and a fade shows no fade.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dynamic.h"
#include "core/Object.h"

namespace qor::flash::display {
class Image;
}

namespace qor::tools {

class ImageManager : public core::Object {
public:
    CORE_CLASS(ImageManager, "qor.tools.ImageManager", core::Object)

    using ImagePtr = std::shared_ptr<flash::display::Image>;

    // Derivations: each returns its (first) image as it is.
    static ImagePtr adjustImageBrightness(const ImagePtr& image, double amount);
    static ImagePtr scaleImage(const ImagePtr& image, double scaleX, double scaleY);
    static ImagePtr extendImage(const ImagePtr& image, int width, int height);
    static ImagePtr scale9(const ImagePtr& image, int width, int height, double a, double b);
    static ImagePtr rotateImage(const ImagePtr& image, double angle, bool unused = false);
    static ImagePtr rotateAndScaleImage(const ImagePtr& image, double angle, double scaleX, double scaleY,
                                        bool unused = false);
    static ImagePtr tintImage(const ImagePtr& image, const std::vector<double>& matrix, const std::string& unused = "");
    static ImagePtr alphaImage(const ImagePtr& image, double alpha);
    static ImagePtr addText(const ImagePtr& image, const std::string& text, int x, int y);
    static ImagePtr compositDestructive(const ImagePtr& target, const ImagePtr& image, int x, int y);
    static ImagePtr composit(const ImagePtr& target, const ImagePtr& image, int x, int y);
    static ImagePtr trim(const ImagePtr& image);

    // Makers: the one shared placeholder, whatever the arguments.
    static ImagePtr createText(const std::string& text, const std::string& font, int color, int size,
                               const core::Dynamic& a = {}, const core::Dynamic& b = {});
    static ImagePtr createLinearColourGradient(int a, int b, int c, int d);
    static ImagePtr createCircle(int a, int b, double c);
    static ImagePtr createLine(int a, int b, double c, const core::Dynamic& d = {}, const core::Dynamic& e = {});
    static ImagePtr createArrow(int a, int b, double c);

    // The text's width in the named font (else the default font; 0 with none), cut to a
    // whole number.
    static int textWidth(std::string_view text, const std::string& fontName, int size);
    // A copy with a bitmap of its own to draw on: the frame's rectangle of its sheet's page,
    // or its own bitmap when it has no sheet. A frame's copy keeps the frame's hit mask.
    static ImagePtr clone(const flash::display::Image& image);
    // The same copy, but a sheet frame's copy still draws from its sheet's page and has no
    // bitmap yet, so that making it decodes nothing; ownPixels gives it its bitmap when it is
    // first to be drawn on. Anything else gets its own bitmap at once, as with clone.
    static ImagePtr cloneOnSheet(const flash::display::Image& image);
    static void ownPixels(flash::display::Image& copy);
    // Makes the target transparent where the mask is opaque; the mask is placed at (x, y)
    // in game units, twice that in the target's pixels.
    static void eraseDestructive(const ImagePtr& target, const ImagePtr& mask, int x, int y);
    static bool lineXHasPixels(const ImagePtr&, int) { return true; }
    static bool lineYHasPixels(const ImagePtr&, int) { return true; }
    static void cache(const ImagePtr&, const ImagePtr&) {}
    static ImagePtr accessFromCache(const std::string& key, const ImagePtr& base);
    static bool shouldBypassCaching(const ImagePtr& image);
    static bool isLoaded(const flash::display::Image& image);
    static ImagePtr getBlankImage();

    static int maxCacheSize;
    static int imagesInCache;
    static std::map<std::string, ImagePtr> imageCache;
    static double rotationSnapInterval;
    static int cacheHitsThisSecond;
    static int cacheMissesThisSecond;
    static double bypassFunctionScalar;
    static double bypassFunctionOffset;
    static std::string curFont;
    static ImagePtr _tempImage;

    static void reset();  // for tests

private:
    static ImagePtr placeholder();
};

}  // namespace qor::tools
