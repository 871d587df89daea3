// A window's frame leaves out the batches that opaque pictures drawn after them hide entirely,
// and nothing that shows through: a clear part, a see-through colour, added light, a clip.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/CoverGrid.h"
#include "platform/FrameList.h"
#include "platform/Graphics.h"
#include "platform/HiddenBatches.h"

using platform::BitmapData;
using platform::CoverGrid;
using platform::FrameList;
using platform::Graphics;
using platform::HiddenBatches;

namespace {

// The frame is wider than the picture, so a quad over the whole frame stretches it 1.25 times
// across, while a quad of 256 by 256 draws it pixel for pixel.
constexpr int HIDDEN_WIDTH = 320, HIDDEN_HEIGHT = 256, HIDDEN_SIDE = 256;

// A picture of HIDDEN_SIDE by HIDDEN_SIDE pixels with its cover grid, as a decoded page has it: opaque but
// for a clear square in the middle when `hole`.
std::shared_ptr<BitmapData> hiddenPage(bool hole) {
    BitmapData::Pixels pixels(HIDDEN_SIDE * HIDDEN_SIDE, 0xFF223344u);
    // Drawn at its own size from the origin, the clear square spans 96 to 160 both ways and so
    // holds the whole small quad at 100 to 140.
    if (hole)
        for (int y = 96; y < 160; ++y)
            for (int x = 96; x < 160; ++x) pixels[static_cast<std::size_t>(y) * HIDDEN_SIDE + x] = 0;
    // The grid has to be worked out here, while the pixels are still at hand: the next statement
    // moves them into the bitmap.
    auto grid = CoverGrid::of(pixels.data(), HIDDEN_SIDE, HIDDEN_SIDE);
    auto bitmap = BitmapData::adopt(HIDDEN_SIDE, HIDDEN_SIDE, std::move(pixels));
    bitmap->setCover(std::move(grid));
    return bitmap;
}

void addHiddenQuad(FrameList& frame, const std::shared_ptr<BitmapData>& bitmap, float x0, float y0, float x1, float y1,
             std::uint32_t colour = 0xFFFFFFFF, int blend = Graphics::BLEND_NORMAL, FrameList::Clip clip = {}) {
    // The corners run top left, top right, bottom left, bottom right, and the two triangles below
    // share the diagonal from corner 0 to corner 3, so together they fill the rectangle without a
    // gap.
    const std::vector<float> xy{x0, y0, x1, y0, x0, y1, x1, y1}, uv{0, 0, 1, 0, 0, 1, 1, 1};
    const std::vector<std::uint32_t> colours(4, colour);
    const std::vector<int> indices{0, 1, 3, 0, 3, 2};
    frame.add(bitmap, blend, true, clip, {xy, uv, colours, indices});
}

}  // namespace

TEST(HiddenBatches, OnlyWhatAnOpaquePictureAboveCoversWhollyIsLeftOut) {
    const auto small = BitmapData::create(8, 8, true, 0xFFFF0000);
    struct Case {
        const char* what;
        std::function<void(FrameList&)> cover;  // drawn after the small quad at 100..140
        bool hidden;
    };
    // The near misses leave a narrow part of the quad in view: the clip ends at 120, so columns
    // 120 to 140 show, and the picture ending at 138 leaves two columns. Either must be enough to
    // keep the quad.
    const std::vector<Case> cases = {
        {"an opaque picture over the whole frame", [](FrameList& f) { addHiddenQuad(f, hiddenPage(false), 0, 0, 320, 256); }, true},
        {"its clear middle over the quad", [](FrameList& f) { addHiddenQuad(f, hiddenPage(true), 0, 0, 256, 256); }, false},
        {"a see-through colour", [](FrameList& f) { addHiddenQuad(f, hiddenPage(false), 0, 0, 320, 256, 0xF0FFFFFF); }, false},
        {"added light", [](FrameList& f) { addHiddenQuad(f, hiddenPage(false), 0, 0, 320, 256, 0xFFFFFFFF, Graphics::BLEND_ADD); },
         false},
        {"clipped short of the quad",
         [](FrameList& f) { addHiddenQuad(f, hiddenPage(false), 0, 0, 320, 256, 0xFFFFFFFF, Graphics::BLEND_NORMAL, {0, 0, 120, 256, true}); },
         false},
        {"ending within the quad's cell", [](FrameList& f) { addHiddenQuad(f, hiddenPage(false), 0, 0, 138, 256); }, false},
        {"two pictures side by side", [](FrameList& f) {
             // Neither picture hides the quad alone: the first covers it from 100 to 128, the
             // second from 128 to 140. The answer is right only if their covers are taken
             // together.
             addHiddenQuad(f, hiddenPage(false), 0, 0, 128, 256);
             addHiddenQuad(f, hiddenPage(false), 128, 0, 320, 256);
         }, true},
    };
    // One finder serves all the cases, so whatever it keeps from one frame must not change its
    // answer for the next.
    HiddenBatches hidden;
    for (const auto& c : cases) {
        FrameList frame;
        frame.restart(0);
        addHiddenQuad(frame, small, 100, 100, 140, 140);
        c.cover(frame);
        const auto& flags = hidden.find(frame, HIDDEN_WIDTH, HIDDEN_HEIGHT);
        // A flag belongs to the batch at the same index; with any other count the indexing below
        // would be meaningless, hence the assertion that stops the test.
        ASSERT_EQ(flags.size(), frame.batches().size()) << c.what;
        EXPECT_EQ(flags[0] != 0, c.hidden) << c.what;
        for (std::size_t i = 1; i < flags.size(); ++i) EXPECT_FALSE(flags[i]) << c.what << ": the cover itself shows";
    }
}

TEST(HiddenBatches, AFrameWithoutItsHiddenBatchesHasTheDigestOfTheSameFrameDrawnWithoutThem) {
    const auto under = BitmapData::create(8, 8, true, 0xFFFF0000);
    // Both frames use this same picture and the same background, leaving the hidden quad as the
    // only difference between them.
    const auto cover = hiddenPage(false);
    FrameList drawn, without;
    drawn.restart(0x102030);
    without.restart(0x102030);
    addHiddenQuad(drawn, under, 10, 10, 50, 50);
    addHiddenQuad(drawn, cover, 0, 0, 320, 256);
    addHiddenQuad(without, cover, 0, 0, 320, 256);
    HiddenBatches hidden;
    drawn.drop(hidden.find(drawn, HIDDEN_WIDTH, HIDDEN_HEIGHT));
    // Checked before the digests, so that a quad which was never dropped is told apart from a
    // digest that still remembers it.
    EXPECT_EQ(drawn.batches().size(), 1u);
    EXPECT_EQ(drawn.digest(), without.digest()) << "a change under the cover shows nothing new";
}
