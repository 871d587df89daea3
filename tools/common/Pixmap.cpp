#include "Pixmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "ToolError.h"

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A surface in the byte order R, G, B, A whatever the machine's endianness.
SurfacePtr toSurface(const Pixmap& p) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, p.width(), p.height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) throw ToolError(std::string("cannot make a surface: ") + SDL_GetError());
    for (int y = 0; y < p.height(); ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
        std::memcpy(row, p.pixel(0, y), static_cast<std::size_t>(p.width()) * 4);
    }
    return s;
}

}  // namespace

Pixmap::Pixmap(int width, int height)
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * 4, 0) {
    if (width < 0 || height < 0) throw ToolError("negative picture size");
}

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
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            std::memcpy(out.pixel(height_ - 1 - y, x), pixel(x, y), 4);
    return out;
}

Pixmap Pixmap::loadPng(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) throw ToolError("cannot read picture " + path + ": " + IMG_GetError());
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw ToolError("cannot convert picture " + path + ": " + SDL_GetError());
    Pixmap out(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        std::memcpy(out.pixel(0, y), row, static_cast<std::size_t>(rgba->w) * 4);
    }
    return out;
}

void Pixmap::savePng(const std::string& path) const {
    if (empty()) throw ToolError("refusing to write an empty picture to " + path);
    SurfacePtr s = toSurface(*this);
    if (IMG_SavePNG(s.get(), path.c_str()) != 0)
        throw ToolError("cannot write " + path + ": " + IMG_GetError());
}

void Pixmap::saveBmp(const std::string& path) const {
    if (empty()) throw ToolError("refusing to write an empty picture to " + path);
    // ARGB8888 keeps the alpha channel in the BMP, so the window icon has soft edges.
    SurfacePtr rgba = toSurface(*this);
    SurfacePtr argb(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb || SDL_SaveBMP(argb.get(), path.c_str()) != 0)
        throw ToolError("cannot write " + path + ": " + SDL_GetError());
}
