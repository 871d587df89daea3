#pragma once
// Headless screenshots that tests write under build/ for a person to look at, and a coarse
// check that a part of one holds something drawn.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/BitmapData.h"
#include "platform/Lib.h"

namespace support {

// Writes the window to build/<name> in the source tree; none when it could not be written.
inline std::shared_ptr<platform::BitmapData> screenshot(const std::string& name) {
    const std::string folder = std::string(VELLUMAR_SOURCE_DIR) + "/build";
    std::filesystem::create_directories(folder);
    if (!platform::Lib::saveScreenshot(folder + "/" + name)) return nullptr;
    return platform::BitmapData::load(folder + "/" + name);
}

// The brightest colour channel of the frame's pixels in the rectangle [x0, x1) x [y0, y1).
inline unsigned brightest(const platform::BitmapData& frame, int x0, int y0, int x1, int y1) {
    unsigned best = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const auto p = frame.getPixel32(x, y);
            best = std::max({best, (p >> 16) & 0xFFu, (p >> 8) & 0xFFu, p & 0xFFu});
        }
    return best;
}

}  // namespace support
