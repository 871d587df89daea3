#pragma once
// An 8-bit RGBA picture in memory (straight alpha, rows top to bottom), with the file
// formats the content needs: PNG for frames, sheets and font pages, BMP for the window icon.

#include <cstdint>
#include <string>
#include <vector>

class Pixmap {
public:
    Pixmap() = default;
    Pixmap(int width, int height);  // fully transparent

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Byte offset of a pixel's red channel; no range check (callers stay inside).
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * 4; }
    std::uint8_t* pixel(int x, int y) { return &bytes_[offset(x, y)]; }
    const std::uint8_t* pixel(int x, int y) const { return &bytes_[offset(x, y)]; }
    std::uint8_t alpha(int x, int y) const { return bytes_[offset(x, y) + 3]; }
    std::vector<std::uint8_t>& bytes() { return bytes_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    // Copies the rectangle (sx, sy, w, h) of source to (dx, dy), unchanged.
    void blit(const Pixmap& source, int sx, int sy, int w, int h, int dx, int dy);
    Pixmap crop(int x, int y, int w, int h) const;
    Pixmap rotatedClockwise() const;  // a quarter turn: the top-left pixel ends top-right

    static Pixmap loadPng(const std::string& path);  // throws ToolError
    void savePng(const std::string& path) const;      // throws ToolError
    // Stored without compression: for a picture that the next tool reads at once and packs
    // into a compressed sheet, where squeezing it first would only cost time.
    void saveDraftPng(const std::string& path) const;  // throws ToolError
    void saveBmp(const std::string& path) const;      // 32-bit with alpha; throws ToolError

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};
