// A black cover fading over the whole frame has its alpha rounded to a step of a few levels, so
// that it changes only every few frames: the frame then comes out as if the cover had been drawn
// with the rounded alpha, and no other picture is touched.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/BlackCover.h"
#include "platform/FrameList.h"
#include "platform/Graphics.h"

using platform::BitmapData;
using platform::BlackCover;
using platform::FrameList;

namespace {

constexpr float COVERED_WIDTH = 320, COVERED_HEIGHT = 200;

// Records one rectangle as two triangles in a single batch. The corners run top left, top right,
// bottom left, bottom right, and the triangles 0 1 3 and 0 3 2 share the diagonal from 0 to 3. All
// four corners get the same colour.
void addCoverQuad(FrameList& frame, const std::shared_ptr<BitmapData>& bitmap, float x0, float y0, float x1, float y1,
                  std::uint32_t colour) {
    const std::vector<float> xy{x0, y0, x1, y0, x0, y1, x1, y1}, uv{0, 0, 1, 0, 0, 1, 1, 1};
    const std::vector<std::uint32_t> colours(4, colour);
    const std::vector<int> indices{0, 1, 3, 0, 3, 2};
    frame.add(bitmap, platform::Graphics::BLEND_NORMAL, true, {}, {xy, uv, colours, indices});
}

}  // namespace

TEST(BlackCover, AFadingCoversAlphaIsRoundedToItsStepAsIfItHadComeSo) {
    const auto ground = BitmapData::create(8, 8, true, 0xFF3060A0u);
    const auto black = BitmapData::create(8, 8, true, 0xFF000000u);
    struct Case {
        const char* what;
        int alpha;
        float x0, y0, x1, y1;
        int rounded;
    };
    const float w = COVERED_WIDTH, h = COVERED_HEIGHT;
    static_assert(BlackCover::STEP == 4, "the cases below are of a step of four levels");
    // Rounding goes to the nearest multiple of 4, halves upwards: 130 / 4 is 32.5, which gives 33
    // * 4 = 132. The ends are exceptions: 1 would round to 0 and 254 to 256, so both stay as they
    // are.
    const std::vector<Case> cases = {
        {"one level over a step", 129, 0, 0, w, h, 128},
        {"two over: up to the next", 130, 0, 0, w, h, 132},
        {"three over", 131, 0, 0, w, h, 132},
        {"on a step", 200, 0, 0, w, h, 200},
        {"beyond the frame's edges", 131, -8, -8, w + 8, h + 8, 132},
        {"nearly clear is still seen", 1, 0, 0, w, h, 1},
        {"nearly opaque still lets the frame through", 254, 0, 0, w, h, 254},
        {"opaque: left as it is", 255, 0, 0, w, h, 255},
        {"clear: left as it is", 0, 0, 0, w, h, 0},
        {"over part of the frame: left as it is", 131, 10, 10, 100, 100, 131},
    };
    // Builds a fresh frame with the ground as batch 0 and the cover as batch 1, an order the
    // checks below index by. The alpha goes in the top byte over white, so the black comes from
    // the bitmap alone.
    const auto recorded = [&](const Case& c, int alpha) {
        FrameList frame;
        frame.restart(0x102030);
        addCoverQuad(frame, ground, 0, 0, w, h, 0xFFFFFFFFu);
        addCoverQuad(frame, black, c.x0, c.y0, c.x1, c.y1, static_cast<std::uint32_t>(alpha) << 24 | 0xFFFFFFu);
        return frame;
    };
    for (const auto& c : cases) {
        FrameList frame = recorded(c, c.alpha);
        BlackCover::roundAlpha(frame, static_cast<int>(w), static_cast<int>(h));
        // The same frame recorded with the rounded alpha from the start. Equal digests show that
        // rounding renews the digests of the batch and the frame along with the colours, and
        // leaves the ground alone.
        const FrameList expected = recorded(c, c.rounded);
        for (const std::uint32_t colour : frame.geometry(frame.batches()[1]).colors)
            EXPECT_EQ(colour, static_cast<std::uint32_t>(c.rounded) << 24 | 0xFFFFFFu) << c.what;
        EXPECT_EQ(frame.batches()[0].digest, expected.batches()[0].digest) << c.what;
        EXPECT_EQ(frame.batches()[1].digest, expected.batches()[1].digest) << c.what;
        EXPECT_EQ(frame.digest(), expected.digest()) << c.what;
    }
}
