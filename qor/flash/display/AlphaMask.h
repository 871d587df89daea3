#pragma once
// Which pixels of one sheet frame show anything: a bit per pixel of the frame's rectangle
// in its page, set where the alpha is above 0. Made when the page is decoded, it answers
// the frame's pixel hit tests for the rest of the run, so that a hit test never needs the
// page's pixels (which are let go once the page is a texture) nor decodes the page again.

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class BitmapData;
}

namespace qor::flash::display {

class AlphaMask {
public:
    // The rectangle (x, y, width, height) of the page; parts outside the page read as clear.
    static std::shared_ptr<const AlphaMask> of(const platform::BitmapData& page, int x, int y, int width, int height);
    // The same from the page's pixels (0xAARRGGBB, rows of pageWidth; null reads as clear):
    // it touches nothing else, so a worker thread that decoded the page may make the masks.
    static std::shared_ptr<const AlphaMask> of(const std::uint32_t* pixels, int pageWidth, int pageHeight, int x, int y,
                                               int width, int height);

    // The same bits placed with their top-left corner at (x, y).
    std::shared_ptr<const AlphaMask> movedTo(int x, int y) const;

    // Whether the pixel (x, y) of the page shows anything. A point just outside the
    // rectangle reads its nearest edge pixel, as the page's repeated frame edges do.
    bool opaque(int x, int y) const;

    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    std::shared_ptr<const std::vector<std::uint64_t>> bits_;
};

}  // namespace qor::flash::display
