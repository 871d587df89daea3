#include "qor/flash/display/MaskCoordinate.h"

#include "qor/flash/display/Image.h"

namespace qor::flash::display {

MaskCoordinate::MaskCoordinate(const Image& image, bool logicalX) {
    before_ = logicalX ? image.whiteSpaceLeft : image.whiteSpaceTop;
    inner_ = logicalX ? image.getWidth() - (image.whiteSpaceLeft + image.whiteSpaceRight)
                      : image.getHeight() - (image.whiteSpaceTop + image.whiteSpaceBottom);
    // A turned frame's logical x runs down its texture rectangle, its y across.
    const bool acrossTexture = logicalX != image.rotated;
    const double t0 = acrossTexture ? image.u0 : image.v0, t1 = acrossTexture ? image.u1 : image.v1;
    t0_ = t0;
    span_ = t1 - t0;
    // A frame of a living sheet has its rectangle in the page's pixels; a copy of a frame
    // keeps the frame's mask and has its rectangle in fractions of its own bitmap.
    inMask_ = image.spriteSheet.expired() && image.alphaMask;
    if (inMask_) maskSide_ = acrossTexture ? image.alphaMask->width() : image.alphaMask->height();
}

}  // namespace qor::flash::display
