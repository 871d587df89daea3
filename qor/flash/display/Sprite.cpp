/*
 * Turns sprites into triangles in shared arrays and hands them to the root's graphics in batches.
 * A frame begins with reset, then each visible sprite's render first settles blend and viewport,
 * then the texture, and only then appends its geometry; finaliseRender must close the last batch.
 * An open batch is marked by a non-null lastNative. Vertices, uvs, colours and vertIndex have to
 * advance together, since indices count vertices from the start of the batch.
 */
#include "qor/flash/display/Sprite.h"

#include <cmath>

#include "core/Number.h"
#include "core/StaticReset.h"
#include "core/Trace.h"
#include "platform/Lib.h"
#include "qor/Config.h"
#include "qor/resource/SpriteSheet.h"

namespace qor::flash::display {

platform::Point Sprite::scratchPoint;
std::vector<double> Sprite::vertices;
std::vector<int> Sprite::indices;
std::vector<double> Sprite::uvs;
std::vector<std::uint32_t> Sprite::colors;
int Sprite::vertIndex = 0;
bool Sprite::currentAdditive = false;
int Sprite::currentViewportX1 = 0;
int Sprite::currentViewportX2 = 0;
int Sprite::currentViewportY1 = 0;
int Sprite::currentViewportY2 = 0;
std::shared_ptr<platform::Sprite> Sprite::sprite;
std::shared_ptr<platform::BitmapData> Sprite::lastNative;
std::shared_ptr<Image> Sprite::dummyImage;
bool Sprite::renderingWithFixed = false;

namespace {

constexpr double kPi = 3.141592653589793;

// Null when the platform has no root. Callers test for it, so the batch state still moves on while
// nothing is drawn.
platform::Graphics* rootGraphics() {
    auto root = platform::Lib::current();
    return root ? &root->graphics() : nullptr;
}

#ifndef NDEBUG
// Extra geometry must carry one u, v pair and one colour per vertex, and index only its
// own vertices; anything else would spoil the whole batch on the platform.
bool extraGeometryConsistent(const Sprite& s) {
    const std::size_t n = s.extraVertices->size() / 2;
    // Four extra vertices need eight uv numbers and four colours; a missing array passes only when
    // there are no vertices.
    if (s.extraUVs ? s.extraUVs->size() != 2 * n : n != 0) return false;
    if (s.extraColors ? s.extraColors->size() != n : n != 0) return false;
    if (s.extraIndices) {
        if (s.extraIndices->size() % 3 != 0) return false;
        for (int k : *s.extraIndices)
            if (k < 0 || static_cast<std::size_t>(k) >= n) return false;
    }
    return true;
}
#endif

}  // namespace

std::shared_ptr<Sprite> Sprite::create() {
    auto s = std::make_shared<Sprite>();
    s->construct();
    return s;
}

void Sprite::construct() {
    // A value below -1000 means that render has not yet recorded where the sprite landed.
    extraRenderX = extraRenderY = -10000;
    normalWidth = normalHeight = -1;
    ScreenEntity::construct();
    scaleX = scaleY = 1;
    blendMode = 0;
    rotation = 0;
    image = nullptr;
    parallaxX = parallaxY = 1;
    matrix = platform::Matrix();
    // The window size is copied now, so the default viewport does not follow a later change in
    // Config.
    gameWidth = Config::gameWindowWidth;
    gameHeight = Config::gameWindowHeight;
    viewportX1 = 0;
    viewportX2 = gameWidth;
    viewportY1 = 0;
    viewportY2 = gameHeight;
    fake = false;
}

// vertIndex is the number the next vertex will get, so it must return to zero whenever the arrays
// are cleared.
void Sprite::emptyBatch() {
    vertIndex = 0;
    vertices.clear();
    indices.clear();
    uvs.clear();
    colors.clear();
}

void Sprite::render(double offsetX, double offsetY) {
    // Leaving before any shared state is touched means a skipped sprite does not split the batch.
    if (skipRender || !image || hidden || alpha == 0) return;
    if (!sprite) readyScratch();
    // A parallax of 0.5 moves the sprite by half the offset handed down, and 0 holds it still.
    const double ox = offsetX * parallaxX, oy = offsetY * parallaxY;

    Image& img = *image;
    // A pointer avoids copying the shared pointer for each draw. It stays valid because the image,
    // and the sheet locked below, are held while it is used.
    const std::shared_ptr<platform::BitmapData>* texture = &img.native;
    std::shared_ptr<resource::SpriteSheet> sheet = img.spriteSheet.lock();
    if (sheet) {
        if (!sheet->loaded) {
            CORE_TRACE("Reloading: " + sheet->name + " due to " + img.id);
            sheet->loaded = true;
        }
        sheet->lastRender = 0;
        // A page that is not there yet is asked for and drawn once it is: a draw decodes no
        // picture (unless the game waits for its pictures, when the page is made ready here).
        if (!img.native) {
            if (!sheet->readyToDraw()) return;
            texture = &sheet->native;
        }
    }
    if (!*texture) {
        CORE_TRACE("rendering with null image native!");
        return;
    }

    const double w = img.getWidth(), h = img.getHeight();
    // The handle runs from -1 to 1, so adding 1 and halving gives a share of the scaled size:
    // width 40 at scale 2 with handle 0 puts the pivot 40 from the left edge.
    const double px = w * scaleX * (handlex + 1) / 2, py = h * scaleY * (handley + 1) / 2;
    double c = 1, s = 0;
    // Without rotation the cosine and sine stay exactly 1 and 0, and the trigonometry is skipped.
    if (rotation != 0) {
        const double theta = kPi * rotation / 180;
        c = std::cos(theta);
        s = std::sin(theta);
    }
    // Where the sprite's position lands, offset by the view unless on the screen.
    double atX = isScreenCoordinates ? x : x + ox, atY = isScreenCoordinates ? y : y + oy;
    // The picture starts on a whole window pixel. Placed at a fraction of one it is smoothed
    // over its neighbours, and one drifting slowly (a battle ship afloat, a storm passing) gives
    // a new frame at every tick, all its area drawn again; on whole pixels it changes only when
    // it has moved a pixel, and stays sharp. Its extra triangles move with it.
    const double dw = Config::deviceGameWidthRatio, dh = Config::deviceGameHeightRatio;
    // The pivot is turned before it is subtracted, so the sprite rotates about its position. At 90
    // degrees a pivot of (40, 10) turns to (-10, 40), which puts the picture's origin 10 right of
    // the position and 40 above it.
    scratchPoint.x = atX - (c * px - s * py);
    scratchPoint.y = atY - (s * px + c * py);
    const double snapX = toWholePixel(scratchPoint.x, dw), snapY = toWholePixel(scratchPoint.y, dh);
    scratchPoint.x += snapX, atX += snapX;
    scratchPoint.y += snapY, atY += snapY;

    // Must come before this sprite's vertices are added: a changed blend or viewport draws the
    // waiting triangles under the old values. That also clears lastNative, so startRender then
    // opens a new batch even for the same texture.
    checkRenderVariables(additive, viewportX1, viewportX2, viewportY1, viewportY2);
    if (!fake) startRender(*texture, false, img.forceFixed);
    else CORE_TRACE("skipping because fake");

    // Only the part inside the trimmed margins is drawn, measured from the untrimmed corner: width
    // 50 with margins of 5 at scale 2 spans 10 to 90.
    const double left = img.whiteSpaceLeft * scaleX, right = (w - img.whiteSpaceRight) * scaleX;
    const double top = img.whiteSpaceTop * scaleY, bottom = (h - img.whiteSpaceBottom) * scaleY;
    // Corners go top left, top right, bottom left, bottom right; the indices and uvs below rely on
    // this order.
    const double cornerX[4] = {left, right, left, right};
    const double cornerY[4] = {top, top, bottom, bottom};
    const std::size_t firstCorner = vertices.size();
    for (int k = 0; k < 4; ++k) {
        vertices.push_back((c * cornerX[k] - s * cornerY[k] + scratchPoint.x) * dw);
        vertices.push_back((s * cornerX[k] + c * cornerY[k] + scratchPoint.y) * dh);
    }
    // extraOnly leaves out just the picture's indices. Its four vertices still go in, which keeps
    // the uvs, colours and vertIndex in step.
    if (!extraOnly) {
        const int n = vertIndex;
        indices.insert(indices.end(), {n, n + 1, n + 3, n, n + 3, n + 2});
    }
    // Advanced before the extra geometry, whose indices are offset by it.
    vertIndex += 4;

    // A frame's rectangle is in page pixels and is divided by the page size, so u 100 on a page
    // 400 wide becomes 0.25. A stand-alone image already holds fractions, so it is divided by 1.
    double tw = 1, th = 1;
    if (sheet) {
        tw = sheet->nativeWidth;
        th = sheet->nativeHeight;
    }
    const double u0 = img.u0 / tw, u1 = img.u1 / tw, v0 = img.v0 / th, v1 = img.v1 / th;
    // In a turned frame, moving right across the picture moves along v, so the top right corner
    // takes (u0, v1) and the bottom left (u1, v0).
    if (img.rotated) uvs.insert(uvs.end(), {u0, v0, u0, v1, u1, v0, u1, v1});
    else uvs.insert(uvs.end(), {u0, v0, u1, v0, u0, v1, u1, v1});

    // Alpha goes in the top byte above the 24-bit tint; an alpha of 1 gives 255 there.
    const std::uint32_t a = static_cast<std::uint32_t>(core::toInt32(alpha * 255)) & 0xFF;
    const std::uint32_t colour = (a << 24) | (color & 0xFFFFFF);
    colors.insert(colors.end(), {colour, colour, colour, colour});

    if (extraVertices) {
        // Records the picture's top left corner in window pixels, once; later renders leave it
        // alone while it is at or above -1000.
        if (extraRenderX < -1000) {
            extraRenderX = vertices[firstCorner];
            extraRenderY = vertices[firstCorner + 1];
        }
        // Passes the landed position, not the picture's corner, so the handle does not shift the
        // extra triangles.
        appendExtraGeometry(c, s, atX, atY);
    }
}

// At 10.3 with a ratio of 2 the pixel is 20.6, which rounds to 21, or 10.5 game units, so the
// result is 0.2. The negated test also turns away a NaN ratio, and no division by zero can follow.
double Sprite::toWholePixel(double at, double ratio) {
    if (!(ratio > 0)) return 0;
    return std::floor(at * ratio + 0.5) / ratio - at;
}

void Sprite::appendExtraGeometry(double c, double s, double originX, double originY) {
#ifndef NDEBUG
    // This check exists only in builds without NDEBUG; elsewhere the caller alone must keep the
    // arrays matched. A mismatch refuses the extra triangles as a whole, while the picture itself
    // is already in the batch.
    if (!extraGeometryConsistent(*this)) {
        CORE_TRACE("extra geometry refused: its indices, uvs or colours do not match its vertices");
        return;
    }
#endif
    const double dw = Config::deviceGameWidthRatio, dh = Config::deviceGameHeightRatio;
    const std::vector<double>& ev = *extraVertices;
    const std::size_t n = ev.size() >> 1;
    for (std::size_t j = 0; j < n; ++j) {
        const double ex = ev[2 * j] * scaleX, ey = ev[2 * j + 1] * scaleY;
        vertices.push_back((c * ex - s * ey + originX) * dw);
        vertices.push_back((s * ex + c * ey + originY) * dh);
    }
    // Extra indices count from the sprite's own first extra vertex. For the first sprite in a
    // batch, index 0 becomes 4, after the four corners, so vertIndex may grow only after this.
    if (extraIndices)
        for (int k : *extraIndices) indices.push_back(k + vertIndex);
    if (extraColors) colors.insert(colors.end(), extraColors->begin(), extraColors->end());
    if (extraUVs) uvs.insert(uvs.end(), extraUVs->begin(), extraUVs->end());
    vertIndex += static_cast<int>(n);
}

void Sprite::checkRenderVariables(bool additiveNow, int x1, int x2, int y1, int y2) {
    if (additiveNow == currentAdditive && x1 == currentViewportX1 && x2 == currentViewportX2 &&
        y1 == currentViewportY1 && y2 == currentViewportY2)
        return;
    // The waiting triangles are drawn while the current values still describe them, before those
    // are overwritten below.
    if (!vertices.empty()) {
        finaliseRender();
        if (auto* g = rootGraphics()) {
            g->beginBitmapFill(dummyImage ? dummyImage->native : nullptr, nullptr, true, false);
            // The rectangle ends at (0, 0), so it covers nothing at positive coordinates.
            g->drawRect(-10, -10, 10, 10);
            g->endFill();
        }
    }
    // finaliseRender leaves the arrays filled, so they are cleared here before new vertices count
    // from zero.
    emptyBatch();
    currentAdditive = additiveNow;
    currentViewportX1 = x1;
    currentViewportX2 = x2;
    currentViewportY1 = y1;
    currentViewportY2 = y2;
}

void Sprite::startRender(const std::shared_ptr<platform::BitmapData>& texture, bool fixed, int forceFixed) {
    if (!dummyImage) dummyImage = Image::create(64, 64);
    // An override of 1 forces unsmoothed and anything higher smoothed; zero or less keeps the
    // caller's choice.
    if (forceFixed > 0) fixed = forceFixed == 1;
    // A sprite without an override joins an open batch of its texture whatever its smoothing; one
    // with an override needs that to match too.
    if (texture == lastNative && (forceFixed <= 0 || renderingWithFixed == fixed)) return;
    finaliseRender();
    renderingWithFixed = fixed;
    // Smoothing is off only when fixed is asked for and Config::filterTextures is false.
    if (auto* g = rootGraphics()) g->beginBitmapFill(texture, nullptr, true, !(fixed && !Config::filterTextures));
    emptyBatch();
    lastNative = texture;
    currentAdditive = additive;
    currentViewportX1 = viewportX1;
    currentViewportX2 = viewportX2;
    currentViewportY1 = viewportY1;
    currentViewportY2 = viewportY2;
}

// Emptying first drops the waiting vertices, so checkRenderVariables finds nothing to draw. With
// fake set, render skips startRender and opens no fill, but still computes the corners and records
// the extra render position.
void Sprite::fakeRender() {
    fake = true;
    emptyBatch();
    render(0, 0);
    fake = false;
}

void Sprite::readyScratch() {
    if (sprite) return;
    sprite = platform::Sprite::create();
    if (auto root = platform::Lib::current()) root->addChild(sprite);
}

// The open batch is closed first because both fills use the root's graphics. The new fill then
// ends with no shape in it.
void Sprite::dummyRender(const std::shared_ptr<platform::BitmapData>& texture) {
    finaliseRender();
    if (auto* g = rootGraphics()) {
        g->beginBitmapFill(texture);
        g->endFill();
    }
}

// Waiting triangles are discarded, not drawn, so finaliseRender has to come before this if they
// are wanted.
void Sprite::reset() {
    emptyBatch();
    lastNative = nullptr;
    currentAdditive = false;
    currentViewportX1 = 0;
    currentViewportX2 = Config::gameWindowWidth;
    currentViewportY1 = 0;
    currentViewportY2 = Config::gameWindowHeight;
}

// The returned array is shared and overwritten by the next call. A viewport from x 100 to 300 at a
// ratio of 2 gives x 200 and width 400.
const std::array<double, 4>& Sprite::viewportBounds() {
    static std::array<double, 4> bounds;
    const double dw = Config::deviceGameWidthRatio, dh = Config::deviceGameHeightRatio;
    bounds = {currentViewportX1 * dw, currentViewportY1 * dh, (currentViewportX2 - currentViewportX1) * dw,
              (currentViewportY2 - currentViewportY1) * dh};
    return bounds;
}

void Sprite::finaliseRender() {
    // With no open batch there is nothing to do, so a second call cannot draw the triangles still
    // lying in the arrays again.
    if (!lastNative) return;
    if (auto* g = rootGraphics()) {
        if (!vertices.empty())
            g->drawTriangles(vertices, indices, uvs, platform::Graphics::NONE, colors,
                             currentAdditive ? platform::Graphics::BLEND_ADD : platform::Graphics::BLEND_NORMAL,
                             viewportBounds());
        g->endFill();
    }
    vertIndex = 0;
    lastNative = nullptr;
}

// reset empties the arrays first, which lets shrink_to_fit give back their capacity. The scratch
// object is taken off its parent before the pointer to it is dropped.
void Sprite::resetAll() {
    reset();
    if (sprite) {
        if (auto parent = sprite->parent()) parent->removeChild(sprite);
    }
    sprite = nullptr;
    dummyImage = nullptr;
    renderingWithFixed = false;
    scratchPoint = {};
    vertices.shrink_to_fit();
    indices.shrink_to_fit();
    uvs.shrink_to_fit();
    colors.shrink_to_fit();
}
CORE_RESET(Sprite::resetAll);

// handleX and handleY go through the virtual accessors, while handlex and handley reach the stored
// values directly.
CORE_REGISTER(Sprite) {
    b.field("image", &Sprite::image);
    b.property("handleX", +[](const Sprite& s) { return s.getHandleX(); }, +[](Sprite& s, double v) { s.setHandleX(v); });
    b.property("handleY", +[](const Sprite& s) { return s.getHandleY(); }, +[](Sprite& s, double v) { s.setHandleY(v); });
    b.field("handlex", &Sprite::handlex);
    b.field("handley", &Sprite::handley);
    b.field("rotation", &Sprite::rotation);
    b.field("blendMode", &Sprite::blendMode);
    b.field("parallaxX", &Sprite::parallaxX);
    b.field("parallaxY", &Sprite::parallaxY);
    b.field("additive", &Sprite::additive);
    b.field("viewportX1", &Sprite::viewportX1);
    b.field("viewportX2", &Sprite::viewportX2);
    b.field("viewportY1", &Sprite::viewportY1);
    b.field("viewportY2", &Sprite::viewportY2);
    b.field("scaleX", &Sprite::scaleX);
    b.field("scaleY", &Sprite::scaleY);
    b.field("alpha", &Sprite::alpha);
    b.field("skipRender", &Sprite::skipRender);
    b.field("gameWidth", &Sprite::gameWidth);
    b.field("gameHeight", &Sprite::gameHeight);
    b.field("normalWidth", &Sprite::normalWidth);
    b.field("normalHeight", &Sprite::normalHeight);
    b.field("c", &Sprite::c);
    b.field("invalidImage", &Sprite::invalidImage);
    b.field("color", &Sprite::color);
    b.field("extraVertices", &Sprite::extraVertices);
    b.field("extraIndices", &Sprite::extraIndices);
    b.field("extraUVs", &Sprite::extraUVs);
    b.field("extraColors", &Sprite::extraColors);
    b.field("extraRenderX", &Sprite::extraRenderX);
    b.field("extraRenderY", &Sprite::extraRenderY);
    b.field("fake", &Sprite::fake);
}

}  // namespace qor::flash::display
