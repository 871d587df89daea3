#pragma once
// One animation frame of a particle: its picture's pixels read once, and the additive
// blending of them into a bitmap, pixel by pixel, black being transparent.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Object.h"
#include "platform/BitmapData.h"

namespace qor::flash::display {
class Image;
}

namespace qor::display {

class ParticleDef : public core::Object {
public:
    CORE_CLASS(ParticleDef, "qor.display.ParticleDef", core::Object)

    using ImagePtr = std::shared_ptr<flash::display::Image>;
    using Frames = std::vector<std::shared_ptr<ParticleDef>>;

    static std::shared_ptr<ParticleDef> create(ImagePtr image);

    ParticleDef* nextframe = nullptr;
    double ox = 0, oy = 0;  // the frame's centre
    int w = 0, h = 0;
    bool loaded = false;
    ImagePtr image;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row

    virtual void load();
    // Adds the frame centred on (x, y); only a frame wholly inside the window is drawn.
    virtual void draw(platform::BitmapData& target, double x, double y);
    virtual void additiveDot(platform::BitmapData& target, int x, int y, std::uint32_t colour);

    // One frame per image, linked in order; the list owns them, the first is the head.
    static Frames newFrameList(const std::vector<ImagePtr>& images);
    // The saturating sum of two 0xRRGGBB colours as the particles blend them (the low bit
    // of red and green is lost, and an overflow spills into the channels below).
    static std::uint32_t saturatingSum(std::uint32_t source, std::uint32_t target);
};

}  // namespace qor::display
