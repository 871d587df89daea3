#pragma once
// One call made on a Graphics, with copies of its arguments, as a recorder receives it:
// tests of the engine's renderer check the exact calls it makes.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Matrix.h"

namespace platform {

class BitmapData;

struct GraphicsCall {
    enum class Kind { Clear, BeginBitmapFill, DrawTriangles, DrawRect, EndFill };
    Kind kind = Kind::Clear;

    // BeginBitmapFill
    std::shared_ptr<BitmapData> bitmap;
    bool hasMatrix = false;
    Matrix matrix;
    bool repeat = false;
    bool smooth = false;

    // DrawTriangles
    std::vector<double> vertices;
    std::vector<int> indices;
    std::vector<double> uvs;
    int culling = 0;
    std::vector<std::uint32_t> colors;
    int blendMode = 0;
    std::vector<double> viewport;

    // DrawRect
    double x = 0, y = 0, width = 0, height = 0;
};

}  // namespace platform
