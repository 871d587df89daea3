/*
 * Draws sprites and compares the graphics calls this causes, collected by a recorder, with
 * positions and colours worked out by hand. A frame has three steps: Sprite::reset() starts it,
 * render() adds a sprite's corners and triangles to a batch the sprites share, and
 * finaliseRender() sends out what is left. A batch goes out earlier when the blend mode or the
 * viewport changes, so the number of draw calls is checked too. Further tests cover frames on a
 * sprite sheet, the pixels of a finished frame and a view drawing under its camera.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/Trace.h"
#include "platform/BitmapData.h"
#include "platform/GraphicsCall.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "qor/Config.h"
#include "qor/flash/display/Container.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/Sprite.h"
#include "qor/flash/display/View.h"
#include "qor/kernel/KernelWorld.h"
#include "qor/resource/SpriteSheet.h"

using platform::GraphicsCall;
using qor::flash::display::Image;
using qor::flash::display::Sprite;

namespace {

class RenderTest : public ::testing::Test {
protected:
    kernel_test::KernelWorld world{960, 600};
    std::vector<GraphicsCall> calls;

    // The calls pile up until a test clears them, and corners() reads the first draw call, so a
    // test that draws several frames and reads their corners clears them in between.
    void SetUp() override {
        platform::Lib::current()->graphics().setRecorder([this](const GraphicsCall& c) { calls.push_back(c); });
    }
    // The recorder holds this fixture's address, so it is taken off before the fixture is
    // destroyed.
    void TearDown() override { platform::Lib::current()->graphics().setRecorder(nullptr); }

    // A 100 by 50 picture of its own at (200, 100), fully opaque.
    static std::shared_ptr<Sprite> sprite(std::shared_ptr<Image> image = Image::create(100, 50)) {
        auto s = Sprite::create();
        s->image = std::move(image);
        s->x = 200;
        s->y = 100;
        s->alpha = 1;
        return s;
    }
    // One frame of these sprites, each with the same offset.
    void frame(const std::vector<std::shared_ptr<Sprite>>& sprites, double ox = 0, double oy = 0) {
        Sprite::reset();
        for (const auto& s : sprites) s->render(ox, oy);
        Sprite::finaliseRender();
    }
    // The results point into calls, so they are valid until it is cleared or grows.
    std::vector<const GraphicsCall*> of(GraphicsCall::Kind kind) const {
        std::vector<const GraphicsCall*> out;
        for (const auto& c : calls)
            if (c.kind == kind) out.push_back(&c);
        return out;
    }
    // Vertices of the first draw call as x, y pairs: the picture's top left, top right, bottom
    // left and bottom right, then extra geometry if there is some. Empty if nothing was drawn.
    std::vector<double> corners() const {
        const auto draws = of(GraphicsCall::Kind::DrawTriangles);
        return draws.empty() ? std::vector<double>{} : draws.front()->vertices;
    }
};

TEST_F(RenderTest, CornersFollowTheHandles) {
    // A handle of 0 puts the position at the picture's middle, -1 at its top left and 1 at its
    // bottom right. The left edge is 200 - 50 * (1 + handle), which is 150, 200 and 100.
    struct Case {
        double handle;
        std::vector<double> corners;
    } cases[] = {
        {0, {150, 75, 250, 75, 150, 125, 250, 125}},
        {-1, {200, 100, 300, 100, 200, 150, 300, 150}},
        {1, {100, 50, 200, 50, 100, 100, 200, 100}},
    };
    for (const auto& c : cases) {
        calls.clear();
        auto s = sprite();
        s->handlex = s->handley = c.handle;
        frame({s});
        EXPECT_EQ(corners(), c.corners) << c.handle;
    }
    const auto draw = of(GraphicsCall::Kind::DrawTriangles).front();
    EXPECT_EQ(draw->indices, (std::vector<int>{0, 1, 3, 0, 3, 2}));
    EXPECT_EQ(draw->uvs, (std::vector<double>{0, 0, 1, 0, 0, 1, 1, 1}));
    EXPECT_EQ(draw->viewport, (std::vector<double>{0, 0, 960, 600}));
}

TEST_F(RenderTest, RotationTurnsAboutThePivotAndMarginsMoveOnlyTheCorners) {
    auto turned = sprite();
    turned->rotation = 90;
    frame({turned});
    auto v = corners();
    ASSERT_EQ(v.size(), 8u);
    // The outer limits are compared, not single corners. A quarter turn makes the 100 by 50
    // picture 50 wide and 100 high about (200, 100), so x runs from 175 to 225 and y from 50 to
    // 150.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (std::size_t i = 0; i < 8; i += 2) {
        minX = std::min(minX, v[i]);
        maxX = std::max(maxX, v[i]);
        minY = std::min(minY, v[i + 1]);
        maxY = std::max(maxY, v[i + 1]);
    }
    EXPECT_NEAR(minX, 175, 1e-9);
    EXPECT_NEAR(maxX, 225, 1e-9);
    EXPECT_NEAR(minY, 50, 1e-9);
    EXPECT_NEAR(maxY, 150, 1e-9);

    calls.clear();
    auto trimmed = Image::create(100, 50);
    trimmed->whiteSpaceLeft = 10;
    trimmed->whiteSpaceTop = 5;
    frame({sprite(trimmed)});
    v = corners();
    // The margins are added to the top left corner, 150 + 10 and 75 + 5, while the bottom right
    // one stays at x 250.
    EXPECT_EQ(v[0], 160);
    EXPECT_EQ(v[1], 80);
    EXPECT_EQ(v[6], 250) << "the pivot does not move";
}

TEST_F(RenderTest, OffsetsAreScaledByParallaxAndIgnoredOnScreen) {
    auto s = sprite();
    // parallaxY keeps its default, by which y moves by the full offset.
    s->parallaxX = 0.5;
    frame({s}, -100, -40);
    EXPECT_EQ(corners()[0], 100);  // 150 - 100 × 0.5
    EXPECT_EQ(corners()[1], 35);   // 75 - 40
    calls.clear();
    s->isScreenCoordinates = true;
    frame({s}, -100, -40);
    EXPECT_EQ(corners()[0], 150);
}

TEST_F(RenderTest, WindowPixelsAndVertexColours) {
    qor::Config::deviceGameWidthRatio = 2;
    qor::Config::deviceGameHeightRatio = 0.5;
    auto s = sprite();
    s->alpha = 0.5;
    s->color = 0x123456;
    frame({s});
    EXPECT_EQ(corners()[0], 300);
    EXPECT_EQ(corners()[1], 38) << "75 x 0.5, moved to a whole window pixel";
    EXPECT_EQ(corners()[5] - corners()[1], 25) << "the picture keeps its height";
    const auto draw = of(GraphicsCall::Kind::DrawTriangles).front();
    // The top byte is the alpha, 0.5 * 255 = 127.5 cut to 127, which is 0x7F, and the four corners
    // share one colour.
    EXPECT_EQ(draw->colors, std::vector<std::uint32_t>(4, 0x7F123456u));
    EXPECT_EQ(draw->viewport, (std::vector<double>{0, 0, 1920, 300}));
}

TEST_F(RenderTest, APictureStartsOnAWholePixelAndItsExtraTrianglesMoveWithIt) {
    // A sprite drifting by fractions of a pixel is drawn at the nearest whole pixel, every
    // corner and extra vertex moved alike; it moves once the drift passes half a pixel.
    struct Case {
        double x, y;
        double left, top;
    } cases[] = {{200.3, 100.7, 150, 76}, {200.49, 99.6, 150, 75}, {200.5, 100, 151, 75}, {-0.6, -0.2, -51, -25}};
    // For x 200.3 the left edge is 150.3 and goes to 150; for 200.5 it is 150.5 and goes up to
    // 151; for -0.6 it is -50.6 and goes to -51.
    for (const auto& c : cases) {
        calls.clear();
        auto s = sprite();
        s->x = c.x;
        s->y = c.y;
        s->extraVertices = std::make_shared<std::vector<double>>(std::vector<double>{0.25, 0, 10.25, 0, 0.25, 10});
        s->extraIndices = std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2});
        s->extraUVs = std::make_shared<std::vector<double>>(6, 0.0);
        s->extraColors = std::make_shared<std::vector<std::uint32_t>>(3, 0xFFFFFFFFu);
        frame({s});
        const auto v = corners();
        ASSERT_EQ(v.size(), 14u);
        EXPECT_EQ(v[0], c.left) << c.x;
        EXPECT_EQ(v[1], c.top) << c.y;
        EXPECT_EQ(v[6] - v[0], 100) << c.x;
        // The extra triangles keep their place on the picture: 50.25 right of its left edge.
        EXPECT_DOUBLE_EQ(v[8] - v[0], 50.25) << c.x;
        EXPECT_DOUBLE_EQ(v[9] - v[1], 25) << c.y;
    }
}

TEST_F(RenderTest, NewHiddenOrSkippedSpritesDrawNothing) {
    auto fresh = Sprite::create();
    // An image alone is not enough to be drawn: unlike sprite(), nothing here sets the alpha.
    fresh->image = Image::create(4, 4);
    auto hidden = sprite();
    hidden->hidden = true;
    auto skipped = sprite();
    skipped->skipRender = true;
    frame({fresh, hidden, skipped});
    EXPECT_TRUE(of(GraphicsCall::Kind::DrawTriangles).empty());
    EXPECT_TRUE(of(GraphicsCall::Kind::BeginBitmapFill).empty());
    EXPECT_TRUE(of(GraphicsCall::Kind::EndFill).empty()) << "no batch was open";
}

TEST_F(RenderTest, SpritesSharingATextureAreOneDrawCall) {
    auto texture = Image::create(16, 16);
    auto a = sprite(texture), b = sprite(texture);
    b->x = 400;
    frame({a, b});
    const auto draws = of(GraphicsCall::Kind::DrawTriangles);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws.front()->indices.size(), 12u);  // four triangles
    EXPECT_EQ(of(GraphicsCall::Kind::BeginBitmapFill).size(), 1u);
    EXPECT_TRUE(of(GraphicsCall::Kind::BeginBitmapFill).front()->smooth);
}

TEST_F(RenderTest, AChangeOfBlendOrViewportFlushesTheBatch) {
    auto texture = Image::create(16, 16);
    auto a = sprite(texture), b = sprite(texture);
    b->additive = true;
    frame({a, b});
    auto draws = of(GraphicsCall::Kind::DrawTriangles);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0]->blendMode, platform::Graphics::BLEND_NORMAL);
    EXPECT_EQ(draws[1]->blendMode, platform::Graphics::BLEND_ADD);
    const auto rects = of(GraphicsCall::Kind::DrawRect);
    // The change of blend mode comes with one rectangle, from x -10 to 0, outside the window on
    // the left.
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects.front()->x, -10);
    EXPECT_EQ(rects.front()->width, 10);

    calls.clear();
    b->additive = false;
    b->viewportX1 = 100;
    frame({a, b});
    draws = of(GraphicsCall::Kind::DrawTriangles);
    ASSERT_EQ(draws.size(), 2u);
    // The viewport is recorded as x, y, width and height, so a left edge at 100 leaves a width of
    // 960 - 100 = 860.
    EXPECT_EQ(draws[1]->viewport, (std::vector<double>{100, 0, 860, 600}));
}

TEST_F(RenderTest, ExtraGeometryFollowsTheSpritesOwnCorners) {
    auto s = sprite();
    // The sprite's four corners are still written with extraOnly, so the extra indices 0, 1, 2
    // become 4, 5, 6 and the first extra vertex is at vertices[8].
    s->extraOnly = true;
    s->extraVertices = std::make_shared<std::vector<double>>(std::vector<double>{0, 0, 10, 0, 0, 10});
    s->extraIndices = std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2});
    s->extraUVs = std::make_shared<std::vector<double>>(std::vector<double>{0, 0, 1, 0, 0, 1});
    s->extraColors = std::make_shared<std::vector<std::uint32_t>>(3, 0xFF00FF00u);
    frame({s});
    const auto draw = of(GraphicsCall::Kind::DrawTriangles).front();
    EXPECT_EQ(draw->indices, (std::vector<int>{4, 5, 6})) << "no triangles of its own";
    EXPECT_EQ(draw->vertices.size(), 14u);
    EXPECT_EQ(draw->vertices[8], 200);   // extra vertices from the position, not the pivot
    EXPECT_EQ(draw->vertices[10], 210);
    EXPECT_EQ(draw->colors.size(), 7u);
    EXPECT_EQ(s->extraRenderX, 150);
}

#ifndef NDEBUG
TEST_F(RenderTest, ExtraGeometryIndexingPastItsVerticesIsRefused) {
    auto s = sprite();
    s->extraVertices = std::make_shared<std::vector<double>>(std::vector<double>{0, 0, 10, 0, 0, 10});
    // Three vertices allow the indices 0 to 2, so the 3 makes the whole extra geometry drop out.
    s->extraIndices = std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 3});
    s->extraUVs = std::make_shared<std::vector<double>>(6, 0.0);
    s->extraColors = std::make_shared<std::vector<std::uint32_t>>(3, 0xFFFFFFFFu);
    core::TraceCapture trace;
    frame({s});
    EXPECT_TRUE(trace.contains("extra geometry refused"));
    const auto draw = of(GraphicsCall::Kind::DrawTriangles).front();
    EXPECT_EQ(draw->indices.size(), 6u) << "the sprite itself is still drawn";
    EXPECT_EQ(draw->vertices.size(), 8u);
}
#endif

TEST_F(RenderTest, SheetFramesUseTheSheetsTextureRectangle) {
    auto sheet = qor::resource::SpriteSheet::create();
    sheet->native = platform::BitmapData::create(200, 100);
    sheet->nativeWidth = 200;
    sheet->nativeHeight = 100;
    sheet->loaded = true;
    // Set to 50 so that the 0 checked below shows that drawing a frame resets it.
    sheet->lastRender = 50;
    core::Dynamic entry = core::Dynamic::newMap();
    core::Dynamic rect = core::Dynamic::newMap();
    rect.set("x", 10);
    rect.set("y", 20);
    rect.set("w", 30);
    rect.set("h", 40);
    entry.set("frame", rect);
    // A rotated frame lies on its side in the sheet: 30 by 40 is stored 40 wide and 30 high, from
    // x 10 to 50 and from y 20 to 50.
    entry.set("rotated", true);
    auto image = sheet->generateImage("f.png", entry);
    frame({sprite(image)});
    const auto draw = of(GraphicsCall::Kind::DrawTriangles).front();
    // u0 = 50, v0 = 20, u1 = 10, v1 = 50 over 200 by 100, rotated corner order.
    EXPECT_EQ(draw->uvs, (std::vector<double>{0.25, 0.2, 0.25, 0.5, 0.05, 0.2, 0.05, 0.5}));
    EXPECT_EQ(sheet->lastRender, 0);
    EXPECT_EQ(of(GraphicsCall::Kind::BeginBitmapFill).front()->bitmap, sheet->native);
}

TEST_F(RenderTest, AHeadlessFrameShowsTheDrawnPixels) {
    auto red = Image::create(10, 10, true, static_cast<int>(0xFFFF0000u));
    auto s = sprite(red);
    s->x = 50;
    s->y = 60;
    s->color = 0xFFFFFF;
    frame({s});
    // The picture covers x 45 to 55, so (50, 60) is inside it and (30, 60) shows the black
    // background. The mask leaves the alpha out of the comparison.
    const auto pixels = platform::Lib::capturePixels();
    EXPECT_EQ(pixels->getPixel32(50, 60) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(pixels->getPixel32(30, 60) & 0xFFFFFF, 0x000000u);
}

TEST_F(RenderTest, ViewsDrawTheirContentsUnderTheCamera) {
    auto view = qor::flash::display::View::create();
    auto layer = qor::flash::display::Container::create();
    view->contents->addChild(layer);
    layer->x = 5;
    layer->hidden = true;  // only sprites honour it
    layer->addChild(sprite());
    view->centerOnValues(480 + 20, 300);
    EXPECT_EQ(view->getCenterX(), 500);
    // The view draws its own contents, so the steps of a frame are written out here instead of
    // calling frame().
    Sprite::reset();
    view->render();
    Sprite::finaliseRender();
    // The sprite's left edge, plus the layer's offset, less the camera's 500 - 480.
    EXPECT_EQ(corners()[0], 150 + 5 - 20);
}

}  // namespace
