/*
 * Fits a frame into a window by the smaller of the two axis ratios, and keeps the inverse factors
 * so that frameX and frameY only subtract the bar and multiply.
 */
#include "platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

Letterbox Letterbox::fit(int frameWidth, int frameHeight, int windowWidth, int windowHeight) {
    Letterbox box;
    box.width = windowWidth;
    box.height = windowHeight;
    if (frameWidth <= 0 || frameHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return box;
    // Set before the near-fit return below, which keeps the whole window and so needs a factor per
    // axis.
    box.toFrameX_ = static_cast<double>(frameWidth) / windowWidth;
    box.toFrameY_ = static_cast<double>(frameHeight) / windowHeight;
    const double scale = std::min(static_cast<double>(windowWidth) / frameWidth,
                                  static_cast<double>(windowHeight) / frameHeight);
    // A 1000 by 1 frame in a 100 by 100 window rounds to height 0; the minimum of 1 keeps the
    // divisions below finite.
    const int width = std::max(1, static_cast<int>(std::lround(frameWidth * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(frameHeight * scale)));
    if (windowWidth - width <= 1 && windowHeight - height <= 1) return box;
    box.width = width;
    box.height = height;
    // An odd remainder leaves the extra pixel on the right or bottom: 5 spare gives 2 and 3.
    box.x = (windowWidth - width) / 2;
    box.y = (windowHeight - height) / 2;
    box.toFrameX_ = static_cast<double>(frameWidth) / width;
    box.toFrameY_ = static_cast<double>(frameHeight) / height;
    return box;
}

double Letterbox::frameX(double windowX) const { return (windowX - x) * toFrameX_; }
double Letterbox::frameY(double windowY) const { return (windowY - y) * toFrameY_; }

}  // namespace platform
