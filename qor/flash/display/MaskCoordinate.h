#pragma once
// Where a logical point of a picture falls in the mask its pixel hit test reads, one axis at
// a time: Image::pixelCheck maps both coordinates of its point, and a hit test of a grid of
// points reads the picture's axis once and maps each column and each row of the grid with it.

#include "core/Number.h"

namespace qor::flash::display {

class Image;

class MaskCoordinate {
public:
    // The picture's logical x axis (the mask's column of an upright frame, its row of a
    // turned one), or its y axis.
    MaskCoordinate(const Image& image, bool logicalX);

    // The mask's column or row of the logical coordinate p; false outside the frame's
    // trimmed margins, where the picture shows nothing.
    bool at(double p, int& out) const {
        p -= before_;
        if (p < 0 || p >= inner_) return false;
        const double t = t0_ + span_ * (p / inner_);
        out = core::toInt32(inMask_ ? t * maskSide_ : t);
        return true;
    }

    static bool along(const Image& image, double p, bool logicalX, int& out) {
        return MaskCoordinate(image, logicalX).at(p, out);
    }

private:
    double before_ = 0, inner_ = 0;  // the trimmed margin before the frame, and its size
    double t0_ = 0, span_ = 0;       // the frame's texture rectangle along the axis
    bool inMask_ = false;            // the rectangle is in fractions of the mask's side
    double maskSide_ = 0;
};

}  // namespace qor::flash::display
