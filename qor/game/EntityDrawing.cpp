// An entity's looks: showing and hiding it, filling its drawn sprite once a frame, and its
// colours, tint, opacity and brightness.
#include "qor/game/Entity.h"

#include <algorithm>

#include "core/Number.h"
#include "qor/game/Scene.h"

namespace qor::game {

using flash::display::Image;
using flash::display::Sprite;

// Showing goes down the whole tree, so a child that was hidden by its own call comes back as well.
void Entity::show() {
    if (children) {
        // The copied pointer keeps the list alive even if a child's call replaces children during
        // the walk.
        const auto kids = children;
        kids->walk([](const Ptr& c) { c->show(); });
    }
    // isHidden reads the first flag and the drawn sprite carries the second; setting both makes
    // the change count before the next preRender.
    displayObject->hidden = false;
    transformedDisplayObject->hidden = false;
}

void Entity::hide() {
    if (children) {
        const auto kids = children;
        kids->walk([](const Ptr& c) { c->hide(); });
    }
    displayObject->hidden = true;
    transformedDisplayObject->hidden = true;
}

bool Entity::isHidden() const { return displayObject->hidden; }

void Entity::preRender() {
    Sprite& d = *transformedDisplayObject;
    // Compared first: the drawn sprite usually holds these already, and an assignment of
    // a shared list costs a reference count per entity per frame.
    if (d.extraUVs != extraUVs) d.extraUVs = extraUVs;
    if (d.extraIndices != extraIndices) d.extraIndices = extraIndices;
    if (d.extraVertices != extraVertices) d.extraVertices = extraVertices;
    if (d.extraColors != extraColors) d.extraColors = extraColors;
    d.extraOnly = extraOnly;
    // A counter of frames to leave out: 2 skips this call and the next, and the third draws again.
    if (skipRender >= 1) {
        d.skipRender = true;
        skipRender -= 1;
        return;
    }
    d.skipRender = false;
    if (_removed) return;
    // Zero opacity hides the drawn sprite only. isHidden still reports false, and _preRender works
    // the flag out anew once alpha rises.
    if (displayObject->hidden || alpha == 0) {
        d.hidden = true;
        return;
    }
    if (!displayObject->image) return;
    _preRender();
}

void Entity::_preRender() {
    const Sprite& s = *displayObject;
    Sprite& d = *transformedDisplayObject;
    int x1 = viewportX1, x2 = viewportX2, y1 = viewportY1, y2 = viewportY2;
    if (const auto p = parent.lock()) {
        // A parent whose viewport is the full game area changes nothing; any other is intersected
        // with the entity's own: 0 to 800 under 100 to 500 gives 100 to 500. The result stays in
        // locals, so the entity's own viewport is not narrowed for good.
        if (p->viewportX1 != 0 || p->viewportX2 != gameWidth || p->viewportY1 != 0 || p->viewportY2 != gameHeight) {
            x1 = std::max(x1, p->viewportX1);
            x2 = std::min(x2, p->viewportX2);
            y1 = std::max(y1, p->viewportY1);
            y2 = std::min(y2, p->viewportY2);
        }
    }
    // The shake is added to the drawn sprite alone, so code that reads position does not see it.
    double shakeX = 0, shakeY = 0;
    if (const auto sc = scene.lock()) {
        shakeX = sc->screenShakeX;
        shakeY = sc->screenShakeY;
    }
    if (d.image != s.image) d.image = s.image;
    d.x = position->x + renderOffsetX + shakeX;
    d.y = position->y + renderOffsetY + shakeY;
    d.handlex = s.handlex;
    d.handley = s.handley;
    d.parallaxX = s.parallaxX;
    d.parallaxY = s.parallaxY;
    d.normalWidth = s.getWidth();
    d.normalHeight = s.getHeight();
    d.rotation = rotation;
    d.hidden = alpha == 0;
    d.additive = additive;
    d.viewportX1 = x1;
    d.viewportX2 = x2;
    d.viewportY1 = y1;
    d.viewportY2 = y2;
    d.alpha = alpha;
    d.scaleX = scaleX;
    d.scaleY = scaleY;
    // Beyond 1 a channel would pass 255 and spill into the next byte of the colour below.
    tintr = std::clamp(tintr, 0.0, 1.0);
    tintg = std::clamp(tintg, 0.0, 1.0);
    tintb = std::clamp(tintb, 0.0, 1.0);
    const auto channel = [](double t) { return static_cast<std::uint32_t>(core::toInt32(t * 255)); };
    // Blue is the high byte and red the low one: tints of 1, 0, 0 give 0x0000FF.
    d.color = ((channel(tintb) << 16) | (channel(tintg) << 8) | channel(tintr)) & 0xFFFFFF;
    // Comes last to override the opacity test above: nothing is drawn while internalTicks is 0.
    if (internalTicks == 0) d.hidden = true;
}

std::shared_ptr<Image> Entity::getImage() const { return displayObject ? displayObject->image : nullptr; }

void Entity::setImage(const std::shared_ptr<Image>& image) { displayObject->image = image; }

// ---------------------------------------------------------------- colour, tint and opacity

std::uint32_t Entity::transformARGBtoABGR(std::uint32_t c) const {
    // Alpha and green stay, the other two bytes trade places: 0x80112233 becomes 0x80332211.
    return (c & 0xFF000000u) | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c & 0xFF0000u) >> 16);
}

std::uint32_t Entity::transformABGRtoARGB(std::uint32_t c) const { return transformARGBtoABGR(c); }

namespace {
std::uint32_t channelByte(double fraction) { return static_cast<std::uint32_t>(core::toInt32(fraction * 255)) & 0xFF; }
}  // namespace

std::uint32_t Entity::composeABGR(double a, double r, double g, double b) const {
    return (channelByte(a) << 24) | (channelByte(b) << 16) | (channelByte(g) << 8) | channelByte(r);
}

std::uint32_t Entity::composeARGB(double a, double r, double g, double b) const {
    return (channelByte(a) << 24) | (channelByte(r) << 16) | (channelByte(g) << 8) | channelByte(b);
}

// The divisors are the channel masks themselves, so 0xFF0000 gives tintr 1 without a shift. The
// top byte becomes the opacity, hence a colour written without one, such as 0xFF0000, makes the
// entity fully transparent.
void Entity::tintARGB(std::uint32_t c) {
    setAlpha((c >> 24) / 255.0);
    tintr = (c & 0xFF0000u) / 16711680.0;
    tintg = (c & 0xFF00u) / 65280.0;
    tintb = (c & 0xFFu) / 255.0;
}

void Entity::tintABGR(std::uint32_t c) {
    setAlpha((c >> 24) / 255.0);
    tintr = (c & 0xFFu) / 255.0;
    tintg = (c & 0xFF00u) / 65280.0;
    tintb = (c & 0xFF0000u) / 16711680.0;
}

// 0x80112233 prints as A:128 R:17 G:34 B:51, with a space in front.
std::string Entity::argbToString(std::uint32_t c) const {
    return " A:" + std::to_string(c >> 24) + " R:" + std::to_string((c & 0xFF0000u) >> 16) +
           " G:" + std::to_string((c & 0xFF00u) >> 8) + " B:" + std::to_string(c & 0xFFu);
}

std::string Entity::abgrToString(std::uint32_t c) const {
    return " A:" + std::to_string(c >> 24) + " B:" + std::to_string((c & 0xFF0000u) >> 16) +
           " G:" + std::to_string((c & 0xFF00u) >> 8) + " R:" + std::to_string(c & 0xFFu);
}

// The matrix entry and the field must agree, so opacity is to be changed here and not by writing
// alpha alone.
double Entity::setAlpha(double v) {
    if (v > 1) v = 1;
    if (v < 0) v = 0;
    colourAdjustMatrix[18] = v;
    alpha = v;
    return v;
}

// Each descendant gets the same value, replacing its own opacity instead of multiplying it.
void Entity::setAlphaRec(double v) {
    setAlpha(v);
    if (children) {
        const auto kids = children;
        kids->walk([v](const Ptr& c) { c->setAlphaRec(v); });
    }
}

double Entity::setBrightness(double v) {
    colourAdjustMatrix[0] = colourAdjustMatrix[6] = colourAdjustMatrix[12] = v;
    brightness = v;
    return v;
}

bool Entity::setSelected(bool v) {
    if (v) {
        colourAdjustMatrix[1] *= 0.3;
        colourAdjustMatrix[6] *= 0.3;
        colourAdjustMatrix[12] /= 0.3;
    } else if (selected) {
        // Deselecting undoes what selecting did.
        colourAdjustMatrix[1] /= 0.3;
        colourAdjustMatrix[6] /= 0.3;
        colourAdjustMatrix[12] *= 0.3;
    }
    selected = v;
    return v;
}

}  // namespace qor::game
