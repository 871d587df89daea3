/*
 * Draws textured triangles and rectangles through the current sprite's Graphics on a 40 by 40
 * black headless stage, then reads the result back from a captured frame. Each test clears, fills,
 * draws and ends the fill in that order, since drawing needs an open fill and the counters run
 * from the last clear. Pixels are probed away from blurred or rounded edges or exactly at a clip's
 * border, and compared with a small tolerance. Refused calls are checked through the trace, and
 * the sequence of calls through a recorder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "support/HeadlessPlatform.h"
#include "core/Trace.h"
#include "platform/BitmapData.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"

using platform::BitmapData;
using platform::Graphics;
using platform::Lib;

namespace {

// Two triangles that share the diagonal from corner 0 to corner 3, for corners given as top left,
// top right, bottom left, bottom right.
const std::vector<int> kQuad{0, 1, 3, 0, 3, 2};
// One u, v pair per corner in that same order, so the whole bitmap is stretched over the quad.
const std::vector<double> kUvs{0, 0, 1, 0, 0, 1, 1, 1};

// A quad from (x0, y0) to (x1, y1), corners in the renderer's order.
std::vector<double> rect(double x0, double y0, double x1, double y1) { return {x0, y0, x1, y0, x0, y1, x1, y1}; }

class GraphicsTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so this must stay above g, which asks Lib
    // for its current sprite.
    support::HeadlessPlatform platform{40, 40, 0x000000};
    Graphics& g = Lib::current()->graphics();

    // Captures the frame anew at each call, so a probe sees everything drawn up to then.
    std::uint32_t pixel(int x, int y) { return Lib::capturePixels()->getPixel32(x, y); }

    void drawQuad(std::shared_ptr<BitmapData> bitmap, const std::vector<double>& vertices,
                  std::vector<std::uint32_t> colors = {}, int blend = Graphics::BLEND_NORMAL,
                  std::vector<double> viewport = {}) {
        // Smoothing is off, so neighbouring bitmap pixels meet at a hard edge when enlarged and a
        // probe inside one reads its plain colour.
        g.beginBitmapFill(std::move(bitmap), nullptr, true, false);
        g.drawTriangles(vertices, kQuad, kUvs, Graphics::NONE, colors, blend, viewport);
        g.endFill();
    }
};

// Channels may differ by a step of rounding in the software renderer.
void expectColor(std::uint32_t actual, std::uint32_t expected) {
    // The top byte, alpha, is left out, so expected colours can be written as 0xRRGGBB.
    for (int shift : {16, 8, 0}) {
        const int a = (actual >> shift) & 0xFF, e = (expected >> shift) & 0xFF;
        EXPECT_LE(std::abs(a - e), 2) << std::hex << "got 0x" << actual << ", expected 0x" << expected;
    }
}

// Four different colours, so a picture flipped or turned would fail at least one probe.
std::shared_ptr<BitmapData> fourColours() {
    auto b = BitmapData::create(2, 2);
    b->setPixel32(0, 0, 0xFFFF0000);
    b->setPixel32(1, 0, 0xFF00FF00);
    b->setPixel32(0, 1, 0xFF0000FF);
    b->setPixel32(1, 1, 0xFFFFFF00);
    return b;
}

}  // namespace

TEST_F(GraphicsTest, TexturedQuadShowsTheBitmapWhereItWasPut) {
    g.clear();
    drawQuad(fourColours(), rect(10, 10, 30, 30));
    // The 2 by 2 bitmap fills 20 by 20 pixels, so each of its pixels covers 10 by 10 and the
    // probes sit in the middle of each.
    expectColor(pixel(15, 15), 0xFF0000);
    expectColor(pixel(25, 15), 0x00FF00);
    expectColor(pixel(15, 25), 0x0000FF);
    expectColor(pixel(25, 25), 0xFFFF00);
    expectColor(pixel(5, 5), 0x000000);
    expectColor(pixel(35, 35), 0x000000);
    EXPECT_EQ(g.drawCalls(), 1);
    EXPECT_EQ(g.triangles(), 2);
}

TEST_F(GraphicsTest, VertexColoursMultiplyAndBlendModesCombine) {
    // Bitmap pixels are 0xAARRGGBB, while the vertex colours below have red in the low byte.
    auto grey = BitmapData::create(4, 4, true, 0xFF808080);
    auto white = BitmapData::create(4, 4, true, 0xFFFFFFFF);
    struct Case {
        const char* what;
        std::uint32_t under;       // 0xAABBGGRR of a plain quad drawn first, 0 for none
        std::shared_ptr<BitmapData> texture;
        std::uint32_t color;       // 0xAABBGGRR
        int blend;
        std::uint32_t expected;    // 0xRRGGBB
    } cases[] = {
        {"tint to green", 0, grey, 0xFF00FF00, Graphics::BLEND_NORMAL, 0x008000},
        {"tint to red (red is the low byte)", 0, white, 0xFF0000FF, Graphics::BLEND_NORMAL, 0xFF0000},
        {"half alpha over blue", 0xFFFF0000, white, 0x800000FF, Graphics::BLEND_NORMAL, 0x800080},
        {"additive over red", 0xFF000064, white, 0xFF326400, Graphics::BLEND_ADD, 0x646432},
        {"half-alpha additive", 0xFF000064, white, 0x80C8C800, Graphics::BLEND_ADD, 0x646464},
    };
    // Half alpha over blue: red gives 255 * 128 / 255 = 128 and blue keeps 255 * 127 / 255 = 127,
    // within the tolerance of 0x80. Half-alpha additive: 0xC8 halves to 0x64 in green and blue,
    // added to the 0x64 of red already there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g.clear();
        if (c.under) drawQuad(white, rect(0, 0, 40, 40), std::vector<std::uint32_t>(4, c.under));
        drawQuad(c.texture, rect(0, 0, 40, 40), std::vector<std::uint32_t>(4, c.color), c.blend);
        expectColor(pixel(20, 20), c.expected);
    }
}

TEST_F(GraphicsTest, ViewportClipsTheTriangles) {
    g.clear();
    // The viewport is x, y, width and height, so it spans pixels 10 to 19 each way, and 9 and 20
    // are the first ones outside.
    drawQuad(BitmapData::create(4, 4), rect(0, 0, 40, 40), {}, Graphics::BLEND_NORMAL, {10, 10, 10, 10});
    expectColor(pixel(10, 10), 0xFFFFFF);
    expectColor(pixel(19, 19), 0xFFFFFF);
    expectColor(pixel(9, 15), 0x000000);
    expectColor(pixel(20, 15), 0x000000);
    expectColor(pixel(15, 20), 0x000000);
    // The clip ends with the call.
    drawQuad(BitmapData::create(4, 4, true, 0xFF00FF00), rect(30, 30, 40, 40));
    // This quad lies wholly outside the earlier viewport, so a clip still in force would leave it
    // black.
    expectColor(pixel(35, 35), 0x00FF00);
}

TEST_F(GraphicsTest, TextureFollowsPixelChangesAndComesBackAfterRelease) {
    auto b = BitmapData::create(2, 2, true, 0xFFFF0000);
    g.clear();
    drawQuad(b, rect(0, 0, 40, 40));
    expectColor(pixel(5, 5), 0xFF0000);
    b->setPixel32(0, 0, 0xFF00FF00);  // a hull losing a pixel in battle
    g.clear();
    drawQuad(b, rect(0, 0, 40, 40));
    expectColor(pixel(5, 5), 0x00FF00);
    expectColor(pixel(35, 35), 0xFF0000);
    b->releaseTexture();
    EXPECT_FALSE(b->hasTexture());
    g.clear();
    drawQuad(b, rect(0, 0, 40, 40));
    EXPECT_TRUE(b->hasTexture());
    // The texture is made again from the bitmap's present pixels, so the change made before the
    // release is still there.
    expectColor(pixel(5, 5), 0x00FF00);
}

TEST_F(GraphicsTest, CallsThatDoNotAgreeNeverReachTheRenderer) {
    auto b = BitmapData::create(4, 4);
    const std::vector<double> v = rect(0, 0, 40, 40);
    // Each case breaks one rule against four vertices: the highest index is 3, and eight uv
    // numbers, four colours and four viewport numbers are due when given.
    struct Case {
        const char* what;
        std::vector<int> indices;
        std::vector<double> uvs;
        std::vector<std::uint32_t> colors;
        std::vector<double> viewport;
    } cases[] = {
        {"index past the vertices", {0, 1, 4}, kUvs, {}, {}},
        {"negative index", {0, -1, 2}, kUvs, {}, {}},
        {"incomplete triangle", {0, 1}, kUvs, {}, {}},
        {"too few uvs", kQuad, {0, 0, 1, 0}, {}, {}},
        {"too few colours", kQuad, kUvs, {0xFFFFFFFF}, {}},
        {"bad viewport", kQuad, kUvs, {}, {0, 0, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so that each must trace its own refusal.
        core::TraceCapture trace;
        g.clear();
        g.beginBitmapFill(b);
        g.drawTriangles(v, c.indices, c.uvs, Graphics::NONE, c.colors, 0, c.viewport);
        EXPECT_TRUE(trace.contains("drawTriangles refused"));
        EXPECT_EQ(g.drawCalls(), 0);
        expectColor(pixel(20, 20), 0x000000);
    }
}

TEST_F(GraphicsTest, RecorderSeesEachCallAndCountersRestartWithClear) {
    std::vector<platform::GraphicsCall> calls;
    g.setRecorder([&](const platform::GraphicsCall& c) { calls.push_back(c); });
    auto b = BitmapData::create(4, 4);
    g.clear();
    g.beginBitmapFill(b, nullptr, true, true);
    g.drawTriangles(rect(0, 0, 10, 10), kQuad, kUvs, Graphics::NONE, std::vector<std::uint32_t>(4, 0x7F00FF00), 9,
                    std::vector<double>{0, 0, 40, 40});
    g.drawTriangles(rect(20, 20, 30, 30), kQuad, kUvs);
    g.endFill();
    g.beginBitmapFill(b, nullptr, true, false);
    // Ten pixels at four a repeat take three repeats each way. The rectangle ends at 0, so none of
    // it is on the frame, yet it counts: the counters tell what was submitted, not what shows.
    g.drawRect(-10, -10, 10, 10);
    g.endFill();
    using K = platform::GraphicsCall::Kind;
    ASSERT_EQ(calls.size(), 8u);
    const K kinds[] = {K::Clear, K::BeginBitmapFill, K::DrawTriangles, K::DrawTriangles,
                       K::EndFill, K::BeginBitmapFill, K::DrawRect, K::EndFill};
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].kind, kinds[i]) << i;
    EXPECT_EQ(calls[1].bitmap, b);
    EXPECT_TRUE(calls[1].smooth);
    EXPECT_EQ(calls[2].blendMode, 9);
    EXPECT_EQ(calls[2].colors[3], 0x7F00FF00u);
    EXPECT_EQ(calls[2].viewport, (std::vector<double>{0, 0, 40, 40}));
    EXPECT_EQ(calls[6].x, -10);
    EXPECT_EQ(g.drawCalls(), 3);  // two batches and the rectangle
    // The 10 by 10 rectangle at -10, -10 covers parts of nine repeats of the 4 by 4 bitmap.
    EXPECT_EQ(g.triangles(), 2 + 2 + 9 * 2);
    g.clear();
    EXPECT_EQ(g.drawCalls(), 0);
    EXPECT_EQ(g.triangles(), 0);
}

TEST_F(GraphicsTest, RectangleRepeatsItsBitmapFill) {
    g.clear();
    g.beginBitmapFill(fourColours());
    g.drawRect(0, 0, 40, 40);
    g.endFill();
    // One bitmap pixel per frame pixel, repeated every 2 pixels.
    expectColor(pixel(0, 0), 0xFF0000);
    expectColor(pixel(1, 0), 0x00FF00);
    // Column 36 is even and row 37 odd, which picks bitmap pixel (0, 1), the blue one.
    expectColor(pixel(36, 37), 0x0000FF);
    expectColor(pixel(39, 39), 0xFFFF00);
    // Without a fill nothing is drawn.
    g.clear();
    g.drawRect(0, 0, 40, 40);
    expectColor(pixel(20, 20), 0x000000);
}
