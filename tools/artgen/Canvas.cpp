#include "Canvas.h"

#include <cmath>

void Canvas::put(int px, int py, const Rgba& straight, double coverage, Blend blend) {
    Rgba c = straight.clamped();
    double a = c.a * coverage;
    if (a <= 0) return;
    Premultiplied& d = pixels_[static_cast<std::size_t>(py) * width_ + px];
    switch (blend) {
        case Blend::over:
            d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a), a + d.a * (1 - a)};
            break;
        case Blend::add:  // light: adds colour and as much opacity as it brings
            d = {std::min(1.0, d.r + c.r * a), std::min(1.0, d.g + c.g * a), std::min(1.0, d.b + c.b * a),
                 std::min(1.0, d.a + a * std::max({c.r, c.g, c.b}))};
            break;
        case Blend::erase:  // cuts the shape out of what is there
            d = {d.r * (1 - a), d.g * (1 - a), d.b * (1 - a), d.a * (1 - a)};
            break;
        case Blend::behind:  // paints only where the picture is not yet opaque
            d = {d.r + c.r * a * (1 - d.a), d.g + c.g * a * (1 - d.a), d.b + c.b * a * (1 - d.a), d.a + a * (1 - d.a)};
            break;
    }
}

void Canvas::over(const Canvas& top) {
    for (std::size_t i = 0; i < pixels_.size() && i < top.pixels_.size(); ++i) {
        const Premultiplied& t = top.pixels_[i];
        Premultiplied& d = pixels_[i];
        d = {t.r + d.r * (1 - t.a), t.g + d.g * (1 - t.a), t.b + d.b * (1 - t.a), t.a + d.a * (1 - t.a)};
    }
}

Pixmap Canvas::toPixmap() const {
    Pixmap out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Premultiplied& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
            std::uint8_t* o = out.pixel(x, y);
            auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
            o[3] = byte(p.a);
            if (o[3] == 0) continue;  // fully clear pixels keep colour 0: the packer bleeds colour into them
            o[0] = byte(p.r / p.a);
            o[1] = byte(p.g / p.a);
            o[2] = byte(p.b / p.a);
        }
    return out;
}
