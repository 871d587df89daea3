#pragma once
// How a text field's text looks.

#include <cstdint>
#include <string>

namespace platform {

struct TextFormat {
    std::string font;
    double size = 12;
    std::uint32_t color = 0;
    bool bold = false;
    std::string align = "left";
};

}  // namespace platform
