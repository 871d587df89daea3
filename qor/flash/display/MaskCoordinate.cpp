#include "qor/flash/display/MaskCoordinate.h"

#include "core/Number.h"
#include "qor/flash/display/Image.h"

namespace qor::flash::display {

bool MaskCoordinate::along(const Image& image, double p, bool logicalX, int& out) {
    const double before = logicalX ? image.whiteSpaceLeft : image.whiteSpaceTop;
    const double inner = logicalX ? image.getWidth() - (image.whiteSpaceLeft + image.whiteSpaceRight)
                                  : image.getHeight() - (image.whiteSpaceTop + image.whiteSpaceBottom);
    p -= before;
    if (p < 0 || p >= inner) return false;
    // A turned frame's logical x runs down its texture rectangle, its y across.
    const bool acrossTexture = logicalX != image.rotated;
    const double t0 = acrossTexture ? image.u0 : image.v0, t1 = acrossTexture ? image.u1 : image.v1;
    const double t = t0 + (t1 - t0) * (p / inner);
    // A frame of a living sheet has its rectangle in the page's pixels; a copy of a frame
    // keeps the frame's mask and has its rectangle in fractions of its own bitmap.
    if (!image.spriteSheet.expired() || !image.alphaMask) {
        out = core::toInt32(t);
    } else {
        out = core::toInt32(t * (acrossTexture ? image.alphaMask->width() : image.alphaMask->height()));
    }
    return true;
}

}  // namespace qor::flash::display
