#pragma once
// The drawing surface of artgen: premultiplied float colour, so layers blend without
// fringes. Shapes are given as signed distance functions (pixels, negative inside); the
// coverage of a pixel is how far its centre lies inside, clamped to one pixel's width,
// which antialiases every edge the same way whatever the shape.

#include <algorithm>
#include <vector>

#include "Pixmap.h"
#include "Rgba.h"

enum class Blend { over, add, behind };

class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // dist(x, y) -> signed distance; colour(x, y, d) -> straight colour. x, y are pixel centres.
    template <class Dist, class Colour>
    void fill(Dist dist, Colour colour, Blend blend = Blend::over) {
        for (int py = 0; py < height_; ++py)
            for (int px = 0; px < width_; ++px) {
                double x = px + 0.5, y = py + 0.5;
                double d = dist(x, y);
                double coverage = std::clamp(0.5 - d, 0.0, 1.0);
                if (coverage > 0) put(px, py, colour(x, y, d), coverage, blend);
            }
    }

    // Every pixel: colour(x, y) with its own alpha (glows, halos).
    template <class Colour>
    void wash(Colour colour, Blend blend = Blend::over) {
        fill([](double, double) { return -1.0; }, [&](double x, double y, double) { return colour(x, y); }, blend);
    }

    void put(int px, int py, const Rgba& straight, double coverage, Blend blend);
    Pixmap toPixmap() const;

private:
    struct Premultiplied {
        double r = 0, g = 0, b = 0, a = 0;
    };
    int width_, height_;
    std::vector<Premultiplied> pixels_;
};
