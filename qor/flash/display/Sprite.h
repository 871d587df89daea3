#pragma once
// The drawable leaf of the display tree: one image placed with a position, a pivot
// (handle), rotation, scale, alpha, tint, additive blending, parallax and a clip viewport,
// plus optional extra triangles (printed text uses them).
//
// Sprites do not draw one by one. Each render turns the sprite into two textured triangles
// in window pixels, moved so that the picture's origin lies on a whole pixel, and appends
// them to one class-wide batch, which is drawn with a single drawTriangles call whenever the
// next sprite needs another texture, smoothing, blend or viewport, and once at the end of
// the frame. The batch arrays keep their capacity, so a
// warmed-up frame allocates nothing.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/Matrix.h"
#include "platform/Point.h"
#include "platform/Sprite.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/ScreenEntity.h"

namespace qor::flash::display {

class Sprite : public ScreenEntity {
public:
    CORE_CLASS(Sprite, "qor.flash.display.Sprite", ScreenEntity)

    static std::shared_ptr<Sprite> create();
    void construct();

    std::shared_ptr<Image> image;
    double handlex = 0;  // -1 left edge, 0 centre, 1 right edge at the position
    double handley = 0;
    double rotation = 0;  // degrees, turning from +x towards +y
    platform::Matrix matrix;
    int blendMode = 0;
    double parallaxX = 1;
    double parallaxY = 1;
    bool additive = false;
    int viewportX1 = 0, viewportX2 = 0, viewportY1 = 0, viewportY2 = 0;  // game-window units
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 0;  // a new sprite draws nothing until its alpha is set
    bool skipRender = false;
    int gameWidth = 0;
    int gameHeight = 0;
    double normalWidth = -1;
    double normalHeight = -1;
    int c = 0;
    bool invalidImage = false;
    std::uint32_t color = 0;  // tint, 0xBBGGRR
    // Extra triangles drawn with the image: x, y pairs relative to the position, indices
    // into their own vertices, u, v pairs in texture units and one colour per vertex.
    std::shared_ptr<std::vector<double>> extraVertices;
    std::shared_ptr<std::vector<int>> extraIndices;
    std::shared_ptr<std::vector<double>> extraUVs;
    std::shared_ptr<std::vector<std::uint32_t>> extraColors;
    double extraRenderX = -10000;
    double extraRenderY = -10000;
    bool fake = false;

    void render(double offsetX = 0, double offsetY = 0) override;
    int getWidth() const override { return image ? image->getWidth() : 0; }
    int getHeight() const override { return image ? image->getHeight() : 0; }
    virtual double getHandleX() const { return handlex; }
    virtual double getHandleY() const { return handley; }
    virtual double setHandleX(double v) { return handlex = v; }
    virtual double setHandleY(double v) { return handley = v; }
    virtual void hide() { hidden = true; }
    virtual void removed() {}
    virtual void checkRenderVariables(bool additiveNow, int x1, int x2, int y1, int y2);
    virtual void startRender(const std::shared_ptr<platform::BitmapData>& texture, bool fixed, int forceFixed);
    // Computes this sprite's geometry into an emptied batch without drawing anything.
    virtual void fakeRender();
    virtual void transformVert(double, double) {}

    // The class-wide batch.
    static platform::Point scratchPoint;
    static std::vector<double> vertices;  // x, y pairs in window pixels
    static std::vector<int> indices;
    static std::vector<double> uvs;       // u, v pairs 0..1
    static std::vector<std::uint32_t> colors;
    static int vertIndex;
    static bool currentAdditive;
    static int currentViewportX1, currentViewportX2, currentViewportY1, currentViewportY2;
    static std::shared_ptr<platform::Sprite> sprite;  // the platform scratch object
    static std::shared_ptr<platform::BitmapData> lastNative;  // the open batch's texture
    static std::shared_ptr<Image> dummyImage;
    static bool renderingWithFixed;

    static void readyScratch();
    static void dummyRender(const std::shared_ptr<platform::BitmapData>& texture);
    // Start of a frame: an empty batch, no texture, normal blending, the whole game area.
    static void reset();
    // The current viewport in window pixels: x, y, width, height.
    static const std::array<double, 4>& viewportBounds();
    // Draws and closes the open batch.
    static void finaliseRender();
    // Forgets the class-wide state entirely (for tests).
    static void resetAll();

private:
    // The extra triangles, turned by the sprite's rotation (cosine, sine) about the place
    // where the sprite's position lands (game units, offset and moved to a whole pixel).
    void appendExtraGeometry(double c, double s, double originX, double originY);
    // How far `at` (game units) moves to lie on a whole window pixel, `ratio` window pixels a
    // game unit.
    static double toWholePixel(double at, double ratio);
    static void emptyBatch();
};

}  // namespace qor::flash::display
