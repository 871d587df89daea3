/*
 * Works out where a scene's texts and pictures land on the frame. laidOutTexts() walks the printed
 * texts, drops those that are not shown, turns each one's glyph vertices into a frame rectangle
 * and cuts it to the sprite's viewport. boundsOf() does the like for a picture from its size,
 * handle and margins, and both take the layer and camera shift from offsetOf(). textsUnder() then
 * picks texts by walking up from their owners.
 */
#include "support/TextBounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "qor/Config.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/Sprite.h"
#include "qor/flash/display/View.h"
#include "qor/font/PrintedBitmapFont.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"
#include "qor/tools/Point.h"

namespace support {

namespace {

constexpr double PI = 3.14159265358979323846;

// The shift a drawn sprite gets from its layer's container and, in world coordinates, the camera.
void offsetOf(const qor::game::Entity& entity, const qor::game::Scene& scene, double& ox, double& oy) {
    ox = oy = 0;
    const auto& sprite = *entity.transformedDisplayObject;
    if (const auto layer = entity.layer.lock()) {
        ox += layer->displayContainer->x;
        oy += layer->displayContainer->y;
    }
    // Parallax scales the camera's pull: with the camera at x 200 and parallaxX 0.5 the sprite
    // moves 100 to the left. Sprites in screen coordinates ignore the camera.
    if (!sprite.isScreenCoordinates && scene.view && scene.view->camera) {
        ox -= scene.view->camera->x * sprite.parallaxX;
        oy -= scene.view->camera->y * sprite.parallaxY;
    }
}

bool shown(const qor::game::Entity& entity) {
    if (entity._removed || entity.alpha <= 0 || entity.isHidden()) return false;
    // An entity on no layer is not drawn at all.
    if (!entity.layer.lock()) return false;
    // A child of a hidden or faded entity is not drawn either.
    for (auto p = entity.parent.lock(); p; p = p->parent.lock())
        if (p->_removed || p->isHidden() || p->alpha <= 0) return false;
    return true;
}

// The string is kept in the "oldText" variable of the printed entity's parent, not in the printed
// entity itself; without a parent or that variable the result is empty.
std::string textOf(const qor::game::Entity& printed) {
    const auto owner = printed.parent.lock();
    if (!owner || !owner->vars->exists("oldText")) return "";
    return owner->vars->get("oldText").toString();
}

// A viewport narrower than the frame clips what is drawn in it.
bool clip(const qor::flash::display::Sprite& sprite, Box& box) {
    const Box frame = window();
    const Box view{static_cast<double>(sprite.viewportX1), static_cast<double>(sprite.viewportY1),
                   static_cast<double>(sprite.viewportX2), static_cast<double>(sprite.viewportY2)};
    // A viewport that covers the whole frame leaves the box uncut. Cutting it here would hide a
    // text that runs off the window from the checks looking for one.
    if (view.contains(frame)) return true;
    box.left = std::max(box.left, view.left);
    box.top = std::max(box.top, view.top);
    box.right = std::min(box.right, view.right);
    box.bottom = std::min(box.bottom, view.bottom);
    // False when nothing is left: a box from 10 to 50 cut by a view that starts at 60 gets left 60
    // and right 50.
    return box.left < box.right && box.top < box.bottom;
}

}  // namespace

Box window() {
    return {0, 0, static_cast<double>(qor::Config::gameWindowWidth), static_cast<double>(qor::Config::gameWindowHeight)};
}

Box boundsOf(const qor::game::Entity& entity, const qor::game::Scene& scene) {
    double ox = 0, oy = 0;
    offsetOf(entity, scene, ox, oy);
    const auto& sprite = *entity.displayObject;
    // A mirrored entity has a negative scale; the absolute value keeps left from passing right.
    const double sx = std::abs(entity.scaleX), sy = std::abs(entity.scaleY);
    const double w = entity.getWidth(), h = entity.getHeight();
    // A picture cut from a sheet keeps its transparent margins: what is drawn lies inside them.
    double l = 0, r = 0, t = 0, b = 0;
    if (const auto image = entity.pbf ? nullptr : sprite.image) {
        l = image->whiteSpaceLeft;
        r = image->whiteSpaceRight;
        t = image->whiteSpaceTop;
        b = image->whiteSpaceBottom;
    }
    // The handle runs from -1 (left or top edge at the position) through 0 (centre) to 1 (right or
    // bottom edge). With X 300, width 100, scale 2 and handle 0, x is 200; margins of 10 left and
    // 20 right then give a box from 220 to 360.
    const double x = entity.getX() + entity.renderOffsetX + ox - w * sx * (sprite.handlex + 1) / 2;
    const double y = entity.getY() + entity.renderOffsetY + oy - h * sy * (sprite.handley + 1) / 2;
    return {x + l * sx, y + t * sy, x + (w - r) * sx, y + (h - b) * sy};
}

std::vector<LaidOutText> laidOutTexts(const qor::game::Scene& scene) {
    std::vector<LaidOutText> found;
    if (!scene.entities) return found;
    for (const auto& e : *scene.entities->every<qor::font::PrintedBitmapFont>()) {
        if (!e || !shown(*e) || !e->extraVertices || e->extraVertices->empty()) continue;
        double ox = 0, oy = 0;
        offsetOf(*e, scene, ox, oy);
        // Rotation is in degrees. At 90 the vertex (10, 0) turns to (0, 10), which is below the
        // position because y grows downwards.
        const double theta = PI * e->rotation / 180, c = std::cos(theta), s = std::sin(theta);
        const double x = e->getX() + e->renderOffsetX + ox, y = e->getY() + e->renderOffsetY + oy;
        // The box starts inside out, so the first vertex sets all four sides.
        Box box{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
        const auto& v = *e->extraVertices;
        // The vertices are a flat list of x, y pairs, scaled first, then turned, then moved; the
        // bound i + 1 keeps a lone last number from being read as a pair.
        for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
            const double ex = v[i] * e->scaleX, ey = v[i + 1] * e->scaleY;
            const double rx = c * ex - s * ey + x, ry = s * ex + c * ey + y;
            box.left = std::min(box.left, rx);
            box.right = std::max(box.right, rx);
            box.top = std::min(box.top, ry);
            box.bottom = std::max(box.bottom, ry);
        }
        if (!clip(*e->transformedDisplayObject, box)) continue;
        const auto layer = e->layer.lock();
        found.push_back({textOf(*e), box, e->parent.lock(), layer ? layer->name : ""});
    }
    return found;
}

std::vector<LaidOutText> textsUnder(const std::vector<LaidOutText>& texts, const qor::game::Entity& panel) {
    std::vector<LaidOutText> under;
    // Entities are compared by address, and the break adds a text once at most. A text without an
    // owner is never picked.
    for (const auto& t : texts)
        for (auto p = t.owner; p; p = p->parent.lock())
            if (p.get() == &panel) {
                under.push_back(t);
                break;
            }
    return under;
}

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "(" << box.left << ", " << box.top << ") - (" << box.right << ", " << box.bottom << ")";
}

std::ostream& operator<<(std::ostream& out, const LaidOutText& text) {
    return out << "\"" << text.text << "\" at " << text.box << " on " << text.layer;
}

}  // namespace support
