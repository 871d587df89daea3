// shrink: makes a picture smaller, each new pixel the average of the area of old pixels it
// covers, so text and thin lanes stay readable instead of breaking into stray dots.
//
//   shrink --width PIXELS --in IN.png --out OUT.png
//
// The height keeps the picture's proportions. Pictures are never made larger.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Pixmap.h"
#include "ToolCommandLine.h"
#include "ToolError.h"

namespace {

struct Arguments {
    int width = 0;
    std::string in, out;
};

Arguments parseArguments(ToolCommandLine& args) {
    Arguments a;
    while (args.next()) {
        if (args.option() == "--width") a.width = std::stoi(args.value());
        else if (args.option() == "--in") a.in = args.value();
        else if (args.option() == "--out") a.out = args.value();
        else args.unknown();
    }
    if (a.width <= 0 || a.in.empty() || a.out.empty())
        throw ToolError("usage: shrink --width PIXELS --in IN.png --out OUT.png");
    return a;
}

// The overlap of the old pixel [i, i + 1) with the span [from, to).
double overlap(int i, double from, double to) { return std::max(0.0, std::min(i + 1.0, to) - std::max<double>(i, from)); }

Pixmap shrunk(const Pixmap& source, int width) {
    if (width >= source.width()) return source;
    const double step = static_cast<double>(source.width()) / width;
    const int height = std::max(1, static_cast<int>(std::lround(source.height() / step)));
    const double stepY = static_cast<double>(source.height()) / height;
    Pixmap out(width, height);
    for (int y = 0; y < height; ++y) {
        const double y0 = y * stepY, y1 = y0 + stepY;
        for (int x = 0; x < width; ++x) {
            const double x0 = x * step, x1 = x0 + step;
            std::array<double, 4> sum{};
            double weight = 0;
            for (int sy = static_cast<int>(y0); sy < std::min<int>(source.height(), static_cast<int>(std::ceil(y1))); ++sy)
                for (int sx = static_cast<int>(x0); sx < std::min<int>(source.width(), static_cast<int>(std::ceil(x1))); ++sx) {
                    const double w = overlap(sx, x0, x1) * overlap(sy, y0, y1);
                    const auto* p = source.pixel(sx, sy);
                    for (int c = 0; c < 4; ++c) sum[c] += p[c] * w;
                    weight += w;
                }
            auto* q = out.pixel(x, y);
            for (int c = 0; c < 4; ++c) q[c] = static_cast<std::uint8_t>(std::lround(sum[c] / weight));
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    return ToolCommandLine::run("shrink", argc, argv, [](ToolCommandLine& args) {
        const Arguments a = parseArguments(args);
        shrunk(Pixmap::loadPng(a.in), a.width).savePng(a.out);
        return 0;
    });
}
