#pragma once
// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty. A bitmap fill maps
// bitmap pixels to the drawing through it.

namespace platform {

struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;
};

}  // namespace platform
