#pragma once
// An axis-aligned rectangle: top-left corner and size.

namespace platform {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

}  // namespace platform
