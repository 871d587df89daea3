/*
 * Reads a picture's pixels into a plain array and adds them into a bitmap with a saturating sum.
 * newFrameList makes one frame per image and chains them; draw loads a frame when it is first
 * needed, so its size and centre stay 0 until then.
 */
#include "qor/display/ParticleDef.h"

#include "core/Number.h"
#include "qor/Config.h"
#include "qor/flash/display/Image.h"

namespace qor::display {

std::shared_ptr<ParticleDef> ParticleDef::create(ImagePtr picture) {
    auto def = std::make_shared<ParticleDef>();
    def->image = std::move(picture);
    return def;
}

void ParticleDef::load() {
    pixels.clear();
    const auto& native = image ? image->native : nullptr;
    w = native ? native->width() : 0;
    h = native ? native->height() : 0;
    pixels.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(native->getPixel(x, y));
    ox = w / 2.0;
    oy = h / 2.0;
    // While the picture is not loaded this stays false, so the next draw reads it again.
    loaded = image && image->loaded;
}

std::uint32_t ParticleDef::saturatingSum(std::uint32_t s, std::uint32_t t) {
    // With the low bits of red and green cleared, a carry out of blue or green shows up there.
    // 0x800000 + 0x800000 gives 0x1000000, then 0xFF0000; its bit 0x10000 sets off the green step
    // and that the blue one, ending at 0xFEFEFF.
    std::uint32_t v = (t & 0xFEFEFFu) + (s & 0xFEFEFFu);
    if (v & 0x1010100u) {
        if (v & 0x1000000u) v = (v - 0x1000000u) | 0xFF0000u;
        if (v & 0x10000u) v = (v - 0x10000u) | 0xFF00u;
        if (v & 0x100u) v = (v - 0x100u) | 0xFFu;
    }
    return v;
}

void ParticleDef::draw(platform::BitmapData& target, double x, double y) {
    if (!loaded) load();
    const int left = core::toInt32(x - ox), top = core::toInt32(y - oy);
    if (left < 0 || top < 0 || left > Config::windowWidth - w || top > Config::windowHeight - h) return;
    std::size_t i = 0;
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column, ++i) {
            const std::uint32_t colour = pixels[i];
            if (colour == 0) continue;
            target.setPixel(left + column, top + row, saturatingSum(colour, target.getPixel(left + column, top + row)));
        }
    }
}

void ParticleDef::additiveDot(platform::BitmapData& target, int x, int y, std::uint32_t colour) {
    if (colour != 0) target.setPixel(x, y, saturatingSum(colour, target.getPixel(x, y)));
}

ParticleDef::Frames ParticleDef::newFrameList(const std::vector<ImagePtr>& images) {
    Frames frames;
    frames.reserve(images.size());
    for (const auto& image : images) frames.push_back(create(image));
    // i + 1 < size() keeps an empty list from wrapping below 0. The links are plain pointers and
    // hold only while the frames are kept.
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) frames[i]->nextframe = frames[i + 1].get();
    return frames;
}

CORE_FIELDS(ParticleDef, ox, oy, w, h, loaded, image)

}  // namespace qor::display
