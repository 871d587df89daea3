/*
 * Converts pictures between a flat RGBA byte buffer and PNG or BMP files, and copies, cuts and
 * turns them in memory. Loading, the ordinary PNG save and the BMP save go through the platform's
 * bitmap, so each pixel is repacked between four bytes and one 32-bit word. The draft save skips
 * that step and hands the buffer's own rows to libpng. Crop is a blit into a new picture, and
 * neither checks that its rectangles lie inside.
 */
#include "Pixmap.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "ToolError.h"
#include "platform/BitmapData.h"

namespace {

// The platform's bitmap holds 0xAARRGGBB words; a pixmap holds the bytes R, G, B, A.
std::shared_ptr<platform::BitmapData> toBitmap(const Pixmap& p, const std::string& path) {
    if (p.empty()) throw ToolError("refusing to write an empty picture to " + path);
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(p.width()) * p.height());
    const std::uint8_t* c = p.bytes().data();
    for (auto& word : argb) {
        // The bytes 10 20 30 FF become the word 0xFF102030. Each byte is widened to unsigned 32
        // bits before its shift, so a high alpha cannot overflow a signed int.
        word = std::uint32_t{c[3]} << 24 | std::uint32_t{c[0]} << 16 | std::uint32_t{c[1]} << 8 | c[2];
        c += 4;
    }
    try {
        return platform::BitmapData::fromPixels(p.width(), p.height(), std::move(argb));
    } catch (const std::invalid_argument& e) {
        throw ToolError("cannot write " + path + ": " + e.what());
    }
}

// RGBA rows as they are, deflate level 0. libpng reports a failure by a long jump back here
// (after printing why); nothing made after the setjmp needs its destructor run.
bool writeStoredPng(const Pixmap& p, std::FILE* file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        // Also reached when the first call failed: libpng's destroy function accepts a null struct
        // and a null info.
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(p.height()));
    // png_write_image takes non-const row pointers but only reads through them, hence the cast.
    for (int y = 0; y < p.height(); ++y) rows[y] = const_cast<png_bytep>(p.pixel(0, y));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(p.width()), static_cast<png_uint_32>(p.height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 0);
    // Filters only help the compressor, which is off here, so the rows go out unfiltered.
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

Pixmap::Pixmap(int width, int height)
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * 4, 0) {
    if (width < 0 || height < 0) throw ToolError("negative picture size");
}

// Goes row by row because the two pictures may differ in width. The memcpy forbids overlap, so a
// picture must not be blitted onto an overlapping part of itself.
void Pixmap::blit(const Pixmap& source, int sx, int sy, int w, int h, int dx, int dy) {
    for (int y = 0; y < h; ++y)
        std::memcpy(pixel(dx, dy + y), source.pixel(sx, sy + y), static_cast<std::size_t>(w) * 4);
}

Pixmap Pixmap::crop(int x, int y, int w, int h) const {
    Pixmap out(w, h);
    out.blit(*this, x, y, w, h, 0, 0);
    return out;
}

Pixmap Pixmap::rotatedClockwise() const {
    Pixmap out(height_, width_);
    // In a picture 3 wide and 2 high, (0, 0) goes to (1, 0) and (2, 1) goes to (0, 2) of the 2 by
    // 3 result.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            std::memcpy(out.pixel(height_ - 1 - y, x), pixel(x, y), 4);
    return out;
}

Pixmap Pixmap::loadPng(const std::string& path) {
    // An absolute path, so the platform reads the file where it is, not in its data folder.
    const auto bitmap = platform::BitmapData::load(std::filesystem::absolute(path).string());
    if (!bitmap) throw ToolError("cannot read picture " + path + ": " + platform::BitmapData::lastError());
    Pixmap out(bitmap->width(), bitmap->height());
    std::uint8_t* c = out.bytes().data();
    // The reverse of toBitmap: 0x80102030 becomes 10 20 30 80. The write pointer is unchecked, so
    // the bitmap must hold exactly width times height words.
    for (const std::uint32_t word : bitmap->pixels()) {
        c[0] = static_cast<std::uint8_t>(word >> 16);
        c[1] = static_cast<std::uint8_t>(word >> 8);
        c[2] = static_cast<std::uint8_t>(word);
        c[3] = static_cast<std::uint8_t>(word >> 24);
        c += 4;
    }
    return out;
}

void Pixmap::savePng(const std::string& path) const {
    if (!toBitmap(*this, path)->savePNG(path)) throw ToolError(platform::BitmapData::lastError());
}

void Pixmap::saveDraftPng(const std::string& path) const {
    if (empty()) throw ToolError("refusing to write an empty picture to " + path);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw ToolError("cannot write " + path + ": " + std::strerror(errno));
    const bool written = writeStoredPng(*this, file);
    // The close comes first in the test so that it runs even after a failed write. It also flushes
    // buffered bytes, so a full disk may show only here.
    if (std::fclose(file) != 0 || !written) throw ToolError("cannot write " + path);
}

void Pixmap::saveBmp(const std::string& path) const {
    // The 32-bit BMP keeps the alpha channel, so the window icon has soft edges.
    if (!toBitmap(*this, path)->saveBMP(path)) throw ToolError(platform::BitmapData::lastError());
}
