/*
 * Packs the alpha of a page rectangle into 64-bit words, one bit per pixel in row order, and looks
 * pixels up by the same index. The BitmapData overload only passes its pixels on to the other,
 * which does the work. The bits are not changed once a mask is made, so copies from movedTo share
 * them and differ only in position.
 */
#include "qor/flash/display/AlphaMask.h"

#include <algorithm>

#include "platform/BitmapData.h"

namespace qor::flash::display {

std::shared_ptr<const AlphaMask> AlphaMask::of(const platform::BitmapData& page, int x, int y, int width,
                                               int height) {
    return of(page.hasPixels() ? page.pixels().data() : nullptr, page.width(), page.height(), x, y, width, height);
}

std::shared_ptr<const AlphaMask> AlphaMask::of(const std::uint32_t* pixels, int pageWidth, int pageHeight, int x, int y,
                                               int width, int height) {
    auto mask = std::make_shared<AlphaMask>();
    mask->x_ = x;
    mask->y_ = y;
    // Negative sizes become 0 before the multiplication, as they would turn into huge unsigned
    // counts.
    mask->width_ = std::max(width, 0);
    mask->height_ = std::max(height, 0);
    const std::size_t count = static_cast<std::size_t>(mask->width_) * static_cast<std::size_t>(mask->height_);
    // The count is rounded up to whole words: 70 pixels need (70 + 63) / 64 = 2.
    auto bits = std::make_shared<std::vector<std::uint64_t>>((count + 63) / 64, 0);
    // Only the part on the page is read, but indexes still count from the full rectangle: with x =
    // -2, page column 0 is mask column 2.
    const int x0 = std::max(x, 0), x1 = std::min(x + mask->width_, pageWidth);
    const int y0 = std::max(y, 0), y1 = std::min(y + mask->height_, pageHeight);
    if (pixels) {
        for (int py = y0; py < y1; ++py) {
            const std::uint32_t* row = pixels + static_cast<std::size_t>(py) * pageWidth;
            const std::size_t rowStart = static_cast<std::size_t>(py - y) * static_cast<std::size_t>(mask->width_);
            for (int px = x0; px < x1; ++px) {
                if ((row[px] >> 24) == 0) continue;
                const std::size_t i = rowStart + static_cast<std::size_t>(px - x);
                (*bits)[i / 64] |= std::uint64_t{1} << (i % 64);
            }
        }
    }
    mask->bits_ = std::move(bits);
    return mask;
}

std::shared_ptr<const AlphaMask> AlphaMask::movedTo(int x, int y) const {
    auto moved = std::make_shared<AlphaMask>(*this);
    moved->x_ = x;
    moved->y_ = y;
    return moved;
}

bool AlphaMask::opaque(int x, int y) const {
    // An empty mask has no bits to read, and std::clamp must not be given an upper limit of -1.
    if (width_ == 0 || height_ == 0) return false;
    // With x_ = 10 and a width of 8, a point at 18 is clamped from 8 to column 7.
    const std::size_t col = static_cast<std::size_t>(std::clamp(x - x_, 0, width_ - 1));
    const std::size_t row = static_cast<std::size_t>(std::clamp(y - y_, 0, height_ - 1));
    const std::size_t i = row * static_cast<std::size_t>(width_) + col;
    // Index 70 is bit 6 of word 1.
    return ((*bits_)[i / 64] >> (i % 64)) & 1;
}

}  // namespace qor::flash::display
