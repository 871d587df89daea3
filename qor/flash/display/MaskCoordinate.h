#pragma once
// Where a logical point of a picture falls in the mask its pixel hit test reads, one axis at
// a time: Image::pixelCheck maps both coordinates of its point, and a hit test of a grid of
// points maps each column and each row of the grid once.

namespace qor::flash::display {

class Image;

class MaskCoordinate {
public:
    // The mask's column (logical x of an upright frame) or row (of a turned one) of the
    // logical coordinate p; false outside the frame's trimmed margins, where the picture
    // shows nothing.
    static bool along(const Image& image, double p, bool logicalX, int& out);
};

}  // namespace qor::flash::display
