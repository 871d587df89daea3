#pragma once
// A position in pixels.

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
};

}  // namespace platform
