#pragma once
// The drawing surface of artgen: premultiplied float colour, so layers blend without
// fringes. Shapes are given as signed distance functions (pixels, negative inside); the
// coverage of a pixel is how far its centre lies inside, clamped to one pixel's width,
// which antialiases every edge the same way whatever the shape.

#include <algorithm>
#include <vector>

#include "Pixmap.h"
#include "Rgba.h"

enum class Blend { over, add, behind, erase };

class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // dist(x, y) -> signed distance; colour(x, y, d) -> straight colour. x, y are pixel centres.
    template <class Dist, class Colour>
    void fill(Dist dist, Colour colour, Blend blend = Blend::over) {
        fillIn(0, 0, width_, height_, dist, colour, blend);
    }

    // The same, only over the pixels x0 <= px < x1, y0 <= py < y1 (clipped to the canvas):
    // big pictures paint each part inside its own box.
    template <class Dist, class Colour>
    void fillIn(double x0, double y0, double x1, double y1, Dist dist, Colour colour, Blend blend = Blend::over) {
        int left = std::max(0, static_cast<int>(x0)), top = std::max(0, static_cast<int>(y0));
        int right = std::min(width_, static_cast<int>(x1) + 1), bottom = std::min(height_, static_cast<int>(y1) + 1);
        for (int py = top; py < bottom; ++py)
            for (int px = left; px < right; ++px) {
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
    // Lays another canvas of the same size over this one: a layer drawn (and cut) apart.
    void over(const Canvas& top);
    Pixmap toPixmap() const;

private:
    struct Premultiplied {
        double r = 0, g = 0, b = 0, a = 0;
    };
    int width_, height_;
    std::vector<Premultiplied> pixels_;
};
