/*
 * Gives an entity its buttons, mouse tests, geometry, animation, text and sound. Methods that need
 * the entity fetch it with target and, when there is none, do nothing or return a neutral value.
 * Screen and mouse tests move between screen and world coordinates by adding the camera of the
 * entity's scene, or zero without one. Two pieces of state outlast a call: the record of which
 * entity the mouse was over in the current tick, which settles overlaps, and notes in the entity's
 * vars about its last text and label. The entity pointer itself is redirected for a moment while a
 * label is built.
 */
#include "qor/game/EntityHelper.h"

#include <cmath>
#include <numbers>

#include "core/Number.h"
#include "core/Trace.h"
#include "qor/Config.h"
#include "qor/InputManager.h"
#include "qor/audio/Channel.h"
#include "qor/audio/GameSound.h"
#include "qor/display/Particle.h"
#include "qor/font/BitmapFont.h"
#include "qor/font/PrintedBitmapFont.h"
#include "qor/game/Entity.h"
#include "qor/game/EntityAnimator.h"
#include "qor/game/EntityPixelTest.h"
#include "qor/game/Scene.h"
#include "qor/plugins/Draggable.h"
#include "qor/plugins/EntityButton.h"
#include "qor/plugins/EntityButtonRadio.h"
#include "qor/plugins/FadeIn.h"
#include "qor/tools/CollisionMath.h"
#include "qor/tools/ImageManager.h"
#include "qor/tools/ImageStreamer.h"

namespace qor::game {

namespace {

// Multiplying turns degrees into radians and dividing turns radians into degrees.
constexpr double kDegrees = std::numbers::pi / 180;

// Static, so that camera can return a reference even when there is no camera to refer to.
const tools::Point& origin() {
    static const tools::Point zero;
    return zero;
}

// The entity's red and blue bytes exchanged: the colour layouts differ by exactly that.
std::uint32_t exchangeRedBlue(std::uint32_t c) {
    return (c & 0xFF000000u) | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c & 0xFF0000u) >> 16);
}

// A text's colour: c is the caller's colour with red and blue exchanged. A colour the game
// gives is its own ARGB (0xFF0000 is the red of a warning, 0xBF988D the copper of the
// interface), so the exchange is undone for the tint; the omitted colour is drawn as
// 0xFFC7FAFF, the pale blue-white of the game's plain texts. Tinting with the exchanged
// colour as it stood drew every warning blue and every copper label grey-blue.
void tintText(Entity& printed, std::uint32_t c, bool omitted) {
    // As an example, 0xFF0000 arrives here as 0x0000FF, and tintABGR reads the low byte as red
    // again. The builder's ABSENT, -1337, has the bits 0xFFFFFAC7, which exchange to 0xFFC7FAFF
    // and are read as ARGB. In both cases the top byte of c sets the print's opacity.
    if (omitted) printed.tintARGB(c);
    else printed.tintABGR(c);
}

}  // namespace

std::shared_ptr<EntityHelper> EntityHelper::create(const std::shared_ptr<Entity>& e) {
    auto h = std::make_shared<EntityHelper>();
    h->construct(e);
    return h;
}

void EntityHelper::construct(const std::shared_ptr<Entity>& e) {
    entity = e;
    // Counted in scene ticks; checkForClick compares it with the age of the last click.
    clickDuration = 30;
}

const tools::Point& EntityHelper::camera() const {
    const auto e = target();
    return cameraIn(e ? e->getScene() : nullptr);
}

// The reference points into the scene's view, so use it at once and do not keep it across a change
// of scene or camera.
const tools::Point& EntityHelper::cameraIn(const std::shared_ptr<Scene>& s) {
    return s && s->view && s->view->camera ? *s->view->camera : origin();
}

// ---------------------------------------------------------------- buttons

void EntityHelper::setupButton(const std::string& text, const std::string& text2, int size, int colour) {
    const auto e = target();
    if (!e) return;
    // Settled before the call below, so the fallback of 42 in _setupButton serves callers that
    // pass ABSENT straight on, such as setupRadioButton.
    if (size == ABSENT) size = Config::defaultFontSize;
    e->updateDespitePaused = true;
    _setupButton(text, text2, size, colour);
    // A repeated call renews the label but keeps the plugin, so the entity does not end up with
    // two buttons answering the same click.
    if (!e->button) {
        auto button = plugins::EntityButton::create(text, e);
        button->parent = e;
        e->button = button;
        e->plugins.push_back(button);
    }
}

void EntityHelper::_setupButton(const std::string& text, const std::string&, int size, int colour) {
    const auto e = target();
    if (!e) return;
    if (size == ABSENT) size = 42;
    if (colour == ABSENT) colour = Config::defaultTextColor;
    // The last label is remembered in vars so that it can be taken away here; without this, each
    // new text would be drawn over the one before.
    if (const auto old = e->vars->get("oldButtonText").as<Entity>()) old->remove();
    if (!text.empty()) {
        auto label = Entity::create();
        label->setLayer(e->layer.lock());
        label->updateDespitePaused = true;
        // setText works on whatever entity points at. It is turned to the label for this one call
        // and must be turned back, or later calls on this helper would act on the label instead of
        // the button.
        entity = label;
        setText(text, size, colour);
        entity = e;
        e->addChild(label, 3, 0);
        e->vars->set("oldButtonText", core::Dynamic(label));
    }
    // Applies with or without a label: a button ends up in screen coordinates whatever it was
    // before.
    e->setIsScreenCoordinates(true);
}

void EntityHelper::setupRadioButton(const std::string& text, int size) {
    const auto e = target();
    if (!e) return;
    // The label is rebuilt as for a plain button, with 42 as the size when none is given. The
    // plugin made below has no set yet; setupRadioButtons links it to the others afterwards.
    _setupButton(text, "", size, ABSENT);
    auto button = plugins::EntityButtonRadio::create(text, e);
    button->parent = e;
    e->button = button;
    e->plugins.push_back(button);
}

void EntityHelper::setupRadioButtons(const std::vector<std::shared_ptr<Entity>>& buttons, bool selectFirst) {
    // One list shared by every member of the set.
    auto set = std::make_shared<std::vector<std::shared_ptr<Entity>>>(buttons);
    // Entries must not be null. An entity whose button is of another kind is passed over, though
    // it remains in the shared list.
    for (const auto& b : buttons)
        if (auto radio = std::dynamic_pointer_cast<plugins::EntityButtonRadio>(b->button)) radio->radioSet = set;
    // What gets selected is the entity this helper points at, not the first entry of the list.
    const auto e = target();
    if (selectFirst && e)
        if (auto radio = std::dynamic_pointer_cast<plugins::EntityButtonRadio>(e->button)) radio->select();
}

// Meant to be called repeatedly with a changing condition. The factory runs when the condition
// holds and nothing is stored, the stored entity is removed when it stops holding, and otherwise
// the stored one is returned. The factory has to attach the entity itself, as it is only
// remembered here.
std::shared_ptr<Entity> EntityHelper::conditionallyCreateChild(const std::string& name, bool condition,
                                                               const std::function<std::shared_ptr<Entity>()>& factory) {
    const auto e = target();
    if (!e) return nullptr;
    const std::string key = "_conditionalChild_" + name;
    // Taken before anything changes, so one call either removes or creates, never both.
    const bool has = e->vars->exists(key);
    if (has && !condition) {
        if (const auto child = e->vars->get(key).as<Entity>()) child->remove();
        e->vars->remove(key);
    }
    if (!has && condition && factory) {
        auto child = factory();
        // The factory may have pointed this helper at another entity, so the pointer is put back
        // before going on.
        entity = e;
        e->vars->set(key, core::Dynamic(child));
    }
    return e->vars->get(key).as<Entity>();
}

// ---------------------------------------------------------------- mouse tests

bool EntityHelper::mOver() {
    const auto e = target();
    return e && mouseInBounds(*e, e->getScene());
}

// Asked of every ship on the map each tick: the entity and its scene are taken once by the
// caller.
bool EntityHelper::mouseInBounds(const Entity& e, const std::shared_ptr<Scene>& s) {
    // This is the drawn sprite's flag, so an entity faded to zero opacity cannot be pointed at
    // either.
    if (!e.transformedDisplayObject || e.transformedDisplayObject->hidden) return false;
    const tools::Mouse& m = *InputManager::mouse;
    // The viewport is compared with the mouse in screen coordinates, before the camera is added
    // for the rectangle test.
    if (m.x < e.viewportX1 || m.x > e.viewportX2 || m.y < e.viewportY1 || m.y > e.viewportY2) return false;
    const double gx = e.getGlobalX(), gy = e.getGlobalY();
    const double tw = e.getTransformedWidth(), th = e.getTransformedHeight();
    // The handle says which part of the rectangle lies on the position. At gx 300 and width 100,
    // handle 0 spans 250 to 350, handle -1 spans 300 to 400 and handle 1 spans 200 to 300.
    const double x1 = gx - (e.handleX + 1) * tw / 2;
    double x2 = gx + (1 - e.handleX) * tw / 2;
    const double y1 = gy - (e.handleY + 1) * th / 2;
    const double y2 = gy + (1 - e.handleY) * th / 2;
    // Looking for the optional extra width is skipped when there are no vars at all. The extra
    // extends the right edge only.
    if (!e.vars->empty()) {
        const core::Dynamic extra = e.vars->get("mOverExtraX");
        if (!extra.isNull()) x2 += extra.asNumber();
    }
    const tools::Point& cam = cameraIn(s);
    const double mx = m.x + cam.x, my = m.y + cam.y;
    return x1 <= mx && mx <= x2 && y1 <= my && my <= y2;
}

bool EntityHelper::pixelCheck(double x, double y, bool ignoreCamera) {
    const auto e = target();
    if (!e) return false;
    // With ignoreCamera the point is tested against a camera at (0, 0).
    return pixelCheckWith(*e, x, y, ignoreCamera ? origin() : camera());
}

bool EntityHelper::pixelCheckAt(const Entity& e, double x, double y) { return pixelCheckWith(e, x, y, origin()); }

bool EntityHelper::pixelCheckWith(const Entity& e, double x, double y, const tools::Point& cam) {
    return EntityPixelTest(e, cam).at(x, y);
}

bool EntityHelper::mOverPixelCheck() {
    const auto e = target();
    if (!e || e->isHidden()) return false;
    const auto s = e->getScene();
    // The rectangle test is cheap and rules out most entities before any pixel is looked at.
    if (!mouseInBounds(*e, s)) return false;
    const tools::Mouse& m = *InputManager::mouse;
    const bool over = !e->pickByPixel || pixelCheckWith(*e, m.x, m.y, cameraIn(s));
    if (!over) return false;
    // The first entity asked in a tick wins. If A and B overlap and A is asked first at tick 500,
    // B gets false for the rest of that tick, while A may ask again and still get true. This works
    // between entities asked through the same helper, and an entity with ignoreothermover skips
    // the test.
    if (!e->vars->exists("ignoreothermover") && s && alreadyOverScene.lock() == s && alreadyOverSceneTicks == s->ticks &&
        alreadyOverEntity.lock() != e)
        return false;
    // Tested before the claim is recorded, so a button on a layer that is not allowed does not
    // take the mouse from the others.
    if (e->button && !e->button->ignoreLayer && s && !s->guiLayerOK(e->button->layer)) return false;
    // An entity with exclusivemover gets its answer without recording a claim, so others under the
    // mouse can still be over in the same tick.
    if (!e->vars->exists("exclusivemover")) {
        alreadyOverScene = s;
        alreadyOverSceneTicks = s ? s->ticks : 0;
        alreadyOverEntity = e;
    }
    return true;
}

bool EntityHelper::mHit() {
    const auto e = target();
    if (!e || e->_removed || !InputManager::mouse->getClick()) return false;
    // With pickByPixel the answer takes part in the one-entity-per-tick claim; with plain mOver,
    // overlapping entities can all be hit by one click.
    const bool hit = e->pickByPixel ? mOverPixelCheck() : mOver();
    if (!hit || e->isHidden()) return false;
    // A hit has a sound as a side effect, so ask once per tick and keep the answer.
    audio::GameSound::playSound("mouse-click.mp3", Config::mouseOverVolume * 5);
    return true;
}

bool EntityHelper::mDown() {
    const auto e = target();
    if (!e) return false;
    const bool hit = e->pickByPixel ? mOverPixelCheck() : mOver();
    // True for as long as the mouse is held over the entity, where mHit needs a click.
    return hit && !e->isHidden() && InputManager::mouse->down;
}

bool EntityHelper::overlapsWithRect(double x, double y, double width, double height, bool world) {
    const auto e = target();
    if (!e) return false;
    // x and y are the rectangle's top left corner. Screen values are shifted by the camera, so 200
    // with a camera at 1000 is tested as 1200.
    if (!world) {
        const tools::Point& cam = camera();
        x += cam.x;
        y += cam.y;
    }
    return overlapsWorldRect(*e, x, y, width, height);
}

bool EntityHelper::overlapsWorldRect(const Entity& e, double x, double y, double width, double height) {
    const double w = e.getWidth(), h = e.getHeight();
    // The entity's rectangle is centred on its position; its handle and rotation take no part.
    return tools::CollisionMath::rectsOverlap(x, y, width, height, e.position->x - w / 2, e.position->y - h / 2, w, h);
}

std::vector<int> EntityHelper::globalToLocal(double x, double y) {
    const auto e = target();
    if (!e) return {0, 0};
    // Subtracts the top left corner of the scaled rectangle. For gx 300, width 100, scale 2 and
    // handle 0 that corner is at 200, so x 250 gives 50. The result is still in scaled units, and
    // rotation is ignored.
    return {core::toInt32(x - (e->getGlobalX() - e->getWidth() * e->scaleX * (e->handleX + 1) / 2)),
            core::toInt32(y - (e->getGlobalY() - e->getHeight() * e->scaleY * (e->handleY + 1) / 2))};
}

bool EntityHelper::collidesWith(const Entity& other) {
    const auto e = target();
    if (!e) return false;
    const double x = e->position->x, y = e->position->y, w = e->getWidth(), h = e->getHeight();
    const double ox = other.position->x, oy = other.position->y, ow = other.getWidth(), oh = other.getHeight();
    return x + w > ox && ox + ow > x && y + h > oy && oy + oh > y;
}

bool EntityHelper::isDragging() {
    const auto e = target();
    if (!e) return false;
    for (const auto& p : e->plugins)
        if (const auto d = std::dynamic_pointer_cast<plugins::Draggable>(p)) return d->beingDragged;
    return false;
}

bool EntityHelper::checkForClick() {
    const auto e = target();
    if (!e || !e->mouseDownOn || InputManager::mouse->down) return false;
    // Cleared on the first look after release, so one press gives at most one click, even when it
    // was held too long.
    e->mouseDownOn = false;
    const auto s = e->getScene();
    // With lastClick 100 and a duration of 30, a release seen at tick 130 counts and one seen at
    // 131 does not. Without a scene the current tick is taken as 0.
    return (s ? s->ticks : 0) - e->lastClick <= clickDuration;
}

// Gives the world position under the mouse: 200 on screen with the camera at 1000 gives 1200.
double EntityHelper::getLocalMouseX() { return InputManager::mouse->x + camera().x; }
double EntityHelper::getLocalMouseY() { return InputManager::mouse->y + camera().y; }

// ---------------------------------------------------------------- geometry

double EntityHelper::dxForAngle(double angle) const { return std::sin(-angle * kDegrees); }
// Together with dxForAngle this forms a unit vector: angle 0 gives (0, 1) and angle 90 gives (-1,
// 0).
double EntityHelper::dyForAngle(double angle) const { return std::cos(-angle * kDegrees); }

double EntityHelper::angleTo(const Entity& other) {
    const auto e = target();
    if (!e) return 0;
    // Before the reference angle is added, a target straight to the right gives 0 and one with a
    // larger y straight ahead gives 90. The sum is not brought back into a fixed range.
    return std::atan2(other.getGlobalY() - e->getGlobalY(), other.getGlobalX() - e->getGlobalX()) / kDegrees +
           Config::referenceAngle;
}

double EntityHelper::angleToPoint(double x, double y) {
    const auto e = target();
    if (!e) return 0;
    return std::atan2(y - e->getGlobalY(), x - e->getGlobalX()) / kDegrees + Config::referenceAngle;
}

double EntityHelper::distanceTo(const Entity& other) {
    const auto e = target();
    if (!e) return 0;
    // Measured between plain positions, whereas distanceToPoint starts from the global position.
    const double dx = other.position->x - e->position->x, dy = other.position->y - e->position->y;
    return std::sqrt(dx * dx + dy * dy);
}

double EntityHelper::distanceToPoint(double x, double y) {
    const auto e = target();
    if (!e) return 0;
    const double dx = x - e->getGlobalX(), dy = y - e->getGlobalY();
    return std::sqrt(dx * dx + dy * dy);
}

std::shared_ptr<tools::Point> EntityHelper::vectorToPoint(double x, double y) {
    const auto e = target();
    if (!e) return tools::Point::create();
    const double dx = x - e->getGlobalX(), dy = y - e->getGlobalY();
    const double length = std::sqrt(dx * dx + dy * dy);
    // Towards its own position an entity has no direction: the zero vector.
    if (length == 0) return tools::Point::create();
    // Dividing by the length leaves only the direction: a point 3 right and 4 down gives (0.6,
    // 0.8).
    return tools::Point::create(dx / length, dy / length);
}

bool EntityHelper::onScreen(bool testX, bool testY) {
    const auto e = target();
    if (!e) return false;
    const double gx = e->getGlobalX(), gy = e->getGlobalY(), w = e->getWidth(), h = e->getHeight();
    const tools::Point& cam = camera();
    const double W = Config::windowWidth, H = Config::windowHeight;
    if (testX && (gx + w / 2 < cam.x || gx - w / 2 > cam.x + W)) return false;
    if (testY && (gy + h / 2 < cam.y || gy + h / 2 > cam.y + H)) return false;
    return true;
}

bool EntityHelper::isOnScreen() {
    const auto e = target();
    if (!e) return false;
    const double x = e->position->x, y = e->position->y, w = e->getWidth(), h = e->getHeight();
    const tools::Point& cam = camera();
    const double W = Config::windowWidth, H = Config::windowHeight;
    // The comparisons are strict, so an entity that only touches an edge is off screen. With the
    // camera at 0 and width 100, x of -49 is on and -50 is off.
    return x - w / 2 < cam.x + W && x + w / 2 > cam.x && y - h / 2 < cam.y + H && y + h / 2 > cam.y;
}

// Sets the position once and makes no parent link, so it has to be called again whenever the other
// entity moves, turns or is scaled.
void EntityHelper::attatchTo(const Entity& parent, double offsetX, double offsetY, bool absoluteScale) {
    const auto e = target();
    if (!e) return;
    // A mirrored parent has a negative scale, which would throw the offset to the other side;
    // absoluteScale keeps it on the same side.
    const double sx = absoluteScale ? std::fabs(parent.scaleX) : parent.scaleX;
    const double sy = absoluteScale ? std::fabs(parent.scaleY) : parent.scaleY;
    const double r = parent.rotation * kDegrees, c = std::cos(r), s = std::sin(r);
    // The offset turns with the parent as its sprite turns when drawn.
    const double ox = offsetX * sx, oy = offsetY * sy;
    // For a parent at (100, 100) turned by 90 with scale 1, the offset (10, 0) lands at (100,
    // 110).
    e->position->x = parent.position->x + c * ox - s * oy;
    e->position->y = parent.position->y + s * ox + c * oy;
}

std::shared_ptr<tools::Point> EntityHelper::transform(const tools::Point& local) {
    const auto e = target();
    if (!e) return tools::Point::create();
    const double r = e->rotation * kDegrees, c = std::cos(r), s = std::sin(r);
    // Local y points up while the position's y grows downwards: without rotation, local (10, 5)
    // lands 10 to the right and 5 above the position. Mirroring is ignored because the scales are
    // taken as absolute.
    return tools::Point::create(e->position->x + std::fabs(e->scaleX) * (c * local.x + s * local.y),
                                e->position->y + std::fabs(e->scaleY) * (s * local.x - c * local.y));
}

// Used with rotatePointY, this turns a point whose y points up into an offset whose y points down,
// the same form as in transform: (10, 5) at angle 0 gives (10, -5).
double EntityHelper::rotatePointX(double x, double y, double angle) const {
    return std::cos(angle * kDegrees) * x + std::sin(angle * kDegrees) * y;
}

double EntityHelper::rotatePointY(double x, double y, double angle) const {
    return std::sin(angle * kDegrees) * x - std::cos(angle * kDegrees) * y;
}

void EntityHelper::rotateAroundPoint(double cx, double cy, double angle) {
    const auto e = target();
    if (!e) return;
    // Both differences are taken before the position is written, since the new y depends on the
    // old x.
    const double dx = e->position->x - cx, dy = e->position->y - cy;
    const double c = std::cos(-angle * kDegrees), s = std::sin(-angle * kDegrees);
    // An entity 10 to the right of the centre, turned by 90, ends up 10 below it, and its own
    // rotation grows by the same 90.
    e->position->x = cx + dx * c + dy * s;
    e->position->y = cy - dx * s + dy * c;
    e->rotation += angle;
}

void EntityHelper::transformToGlobal() {
    const auto e = target();
    if (!e || e->getIsScreenCoordinates()) return;
    const tools::Point& cam = camera();
    // The camera's offset is taken out as the entity changes to screen coordinates, so a world x
    // of 1200 with the camera at 1000 becomes 200. The flag set below makes a second call return
    // early; otherwise the camera would be subtracted twice.
    e->position->x -= cam.x;
    e->position->y -= cam.y;
    e->setIsScreenCoordinates(true);
}

bool EntityHelper::moveTowards(double x, double y, double speed) {
    const auto e = target();
    // No entity counts as arrived, so a caller that waits for true does not wait for ever.
    if (!e) return true;
    const double dx = x - e->position->x, dy = y - e->position->y;
    const double d = std::sqrt(dx * dx + dy * dy);
    // Near enough counts as there, which also keeps the division by d below away from zero.
    if (d <= 0.01) return true;
    // Jumps to the target instead of passing it. From a distance of 5 at speed 2 the calls leave
    // 3, then 1, and the third lands exactly and returns true.
    if (speed > d) {
        e->position->setValues(x, y);
        return true;
    }
    e->position->x += dx / d * speed;
    e->position->y += dy / d * speed;
    return false;
}

void EntityHelper::cameraFollowLoosely(double, double slack) {
    const auto e = target();
    const auto s = e ? e->getScene() : nullptr;
    if (!s || !s->view) return;
    tools::Point& cam = *s->view->camera;
    // c is the world x at the middle of the window. It moves only when the entity is more than
    // slack away from it: with a window of 800, the camera at 0 and slack 50, an entity at 470
    // moves the middle from 400 to 420 and the camera to 20. The vertical position is left alone.
    double c = cam.x + Config::gameWindowWidth * 0.5;
    if (e->position->x - slack > c) c = e->position->x - slack;
    if (e->position->x + slack < c) c = e->position->x + slack;
    cam.x = c - Config::gameWindowWidth * 0.5;
}

void EntityHelper::scaleToSize(double width, double height) {
    const auto e = target();
    if (!e) return;
    // The new scale replaces the old one instead of multiplying it, and the two axes are
    // independent, so proportions can change. The entity needs a size other than zero.
    e->scaleX = width / e->getWidth();
    e->scaleY = height / e->getHeight();
}

void EntityHelper::fitToWindow(double width, double height) {
    const auto e = target();
    if (!e) return;
    const double sx = width / e->getWidth(), sy = height / e->getHeight();
    // Shrinks only, by the tighter axis so that the proportions hold: 800 by 300 in a window of
    // 400 by 300 gets 0.5 for both. An entity that fits keeps its present scale.
    if (sx < 1 || sy < 1) e->scaleX = e->scaleY = std::min(sx, sy);
}

void EntityHelper::fitImageToWindow(double width, double height) {
    const auto e = target();
    if (!e) return;
    const double sx = width / e->getWidth(), sy = height / e->getHeight();
    if (!(sx < 1 || sy < 1)) return;
    const double s = std::min(sx, sy);
    // Unlike fitToWindow this replaces the image with a smaller one and leaves scaleX and scaleY
    // alone, so a larger window later does not bring back the lost detail.
    e->setImage(tools::ImageManager::scaleImage(e->getImage(), s, s));
}

void EntityHelper::lockToScreen(double margin) {
    const auto e = target();
    if (!e) return;
    const tools::Point& cam = camera();
    // Taken once, before any correction, so all four tests below judge the original place.
    const double sx = e->position->x - cam.x, sy = e->position->y - cam.y;
    const double w = e->getWidth(), h = e->getHeight();
    // With a game width of 800, an entity 100 wide and margin 10, a screen x of 790 is pulled back
    // to 740 plus the camera.
    if (e->gameWidth < w / 2 + sx + margin) e->position->x = e->gameWidth - w / 2 + cam.x - margin;
    if (e->gameHeight < h / 2 + sy + margin) e->position->y = e->gameHeight - h / 2 + cam.y - margin;
    // The left and top tests come last, so an entity too large for the screen is aligned to its
    // left and top edges.
    if (sx - w / 2 - margin < 0) e->position->x = w / 2 + cam.x + margin;
    if (sy - h / 2 - margin < 0) e->position->y = h / 2 + cam.y + margin;
}

// ---------------------------------------------------------------- animation

std::shared_ptr<EntityAnimator> EntityHelper::startAnimation(const std::shared_ptr<Frames>& frames, int frameDelay,
                                                             bool pingPong) {
    const auto e = target();
    auto animator = EntityAnimator::create();
    animator->entity = e;
    animator->frames = frames;
    animator->frameDelay = frameDelay;
    animator->pingPong = pingPong;
    // The animator is returned even without an entity, so callers can set its fields without a
    // null check; it is just not attached to anything.
    if (!e) return animator;
    // The first frame is shown at once, so the old image does not linger until the animator first
    // steps.
    if (frames && !frames->empty()) e->setImage((*frames)[0]);
    e->animator = animator;
    return animator;
}

std::shared_ptr<EntityAnimator> EntityHelper::animate(const std::shared_ptr<Frames>& frames, int frameDelay) {
    // Only traces the problem; the animation is started all the same.
    if (!frames || frames->empty() || !(*frames)[0]) CORE_TRACE("Null image");
    return startAnimation(frames, frameDelay, false);
}

void EntityHelper::animateOnce(const std::shared_ptr<Frames>& frames, int frameDelay, bool removeWhenDone) {
    auto animator = animate(frames, frameDelay);
    animator->curFrame = 0;
    // The two endings exclude each other: the animator is told either to kill when done or to
    // pause when done.
    if (removeWhenDone) animator->killWhenDone = true;
    else animator->pauseWhenDone = true;
}

void EntityHelper::animateBackwards(const std::shared_ptr<Frames>& frames, int frameDelay) {
    animate(frames, frameDelay)->direction = -1;
}

std::shared_ptr<EntityAnimator> EntityHelper::pingPongAnimate(const std::shared_ptr<Frames>& frames, int frameDelay) {
    return startAnimation(frames, frameDelay, true);
}

// ---------------------------------------------------------------- text and media

void EntityHelper::setText(const std::string& text, int size, int colour, int) {
    const auto e = target();
    if (!e) return;
    // Before the fonts are loaded nothing happens, not even hiding for an empty text.
    if (!font::BitmapFont::loaded) return;
    const std::uint32_t exchanged = exchangeRedBlue(static_cast<std::uint32_t>(colour));
    if (size == -1) size = Config::defaultFontSize;
    if (text.empty()) {
        e->hide();
        return;
    }
    // Comes before the test for an unchanged text: setting an empty text and then the former one
    // again returns early below, and the print would otherwise stay hidden.
    e->show();
    core::DynMap& vars = *e->vars;
    const std::string colourText = core::intToText(static_cast<int>(exchanged));
    // The size takes part: a new size alone must lay the text out again.
    if (vars.exists("oldText") && vars.get("oldText").toString() == text &&
        vars.get("oldColor").toString() == colourText && vars.get("oldSize").asInt() == size)
        return;
    // A first text needs a font; without one nothing is drawn and nothing is noted as drawn,
    // so the same text set again once the font is there is drawn then.
    std::shared_ptr<font::BitmapFont> fontToUse;
    if (!e->pbf) {
        fontToUse = font::BitmapFont::defaultFont;
        // A font registered under the current font name goes before the default one.
        const auto named = font::BitmapFont::fonts.find(tools::ImageManager::curFont);
        if (named != font::BitmapFont::fonts.end()) fontToUse = named->second;
        if (!fontToUse) return;
    }
    vars.set("oldColor", colourText);
    vars.set("oldText", text);
    vars.set("oldSize", size);
    // The entity's opacity goes into the alpha byte; the colour's own bits stay below it.
    const std::uint32_t c = (static_cast<std::uint32_t>(core::toInt32(e->alpha * 255)) << 24) | (exchanged & 0xFFFFFFu);
    if (!e->pbf) {
        // Exchanging once more gives the print the caller's byte order: at full opacity 0xBF988D
        // is 0xFF8D98BF in c and is passed as 0xFFBF988D.
        auto printed = fontToUse->createString(text, size, static_cast<int>(exchangeRedBlue(c)));
        tintText(*printed, c, colour == ABSENT);
        // Moved right and down by half its size, so a print centred on its own position begins at
        // the entity's.
        e->addChild(printed, printed->overrideWidth / 2, printed->overrideHeight / 2);
        e->pbf = printed;
        e->updateFont();
    } else {
        // The existing print is reused, so it keeps the font it was made with and its place among
        // the children.
        tintText(*e->pbf, c, colour == ABSENT);
        e->pbf->create(text, size, static_cast<int>(exchangeRedBlue(c)));
        e->updateFont();
    }
}

void EntityHelper::fadeIn(int duration, int delay) {
    const auto e = target();
    if (!e) return;
    // fadeIn and fadeOut use the same plugin class but fill different fields, and each call adds a
    // plugin of its own.
    auto fade = plugins::FadeIn::create();
    fade->fadeInDuration = duration;
    fade->fadeInDelay = delay;
    e->addPlugin(fade);
}

void EntityHelper::fadeOut(int duration, int delay) {
    const auto e = target();
    if (!e) return;
    auto fade = plugins::FadeIn::create();
    fade->fadeOutDuration = duration;
    fade->fadeOutDelay = delay;
    e->addPlugin(fade);
}

std::shared_ptr<audio::Channel> EntityHelper::loopSound(const std::string& name) {
    const auto e = target();
    if (!e) return audio::Channel::create();  // a loop tied to nothing would never end
    // get() reads the file at once, so even a sound never played before loops from the start.
    auto channel = audio::GameSound::get(name)->play(true);
    channel->tieTo(e);
    return channel;
}

void EntityHelper::streamImage(const std::string& path) {
    auto streamer = tools::ImageStreamer::create(path);
    // The streamer gets its target after it is made; with no entity the target is null.
    streamer->finishEntity = target();
}

std::shared_ptr<display::Particle> EntityHelper::spawnParticle() {
    return display::Particle::create();
}

void EntityHelper::composit(const std::shared_ptr<flash::display::Image>& image, double x, double y,
                            bool destructive) {
    const auto e = target();
    if (!e) return;
    const int ix = core::toInt32(x), iy = core::toInt32(y);
    // The destructive way draws into the image in place, so other entities sharing that image show
    // the change too. The other way gives this entity a composed image and leaves the old one as
    // it was.
    if (destructive) tools::ImageManager::compositDestructive(e->getImage(), image, ix, iy);
    else e->setImage(tools::ImageManager::composit(e->getImage(), image, ix, iy));
}

// ---------------------------------------------------------------- by name

CORE_REGISTER(EntityHelper) {
    // The strings are the names the fields are reached by, so renaming a C++ member must leave its
    // string as it is.
    b.field("entity", &EntityHelper::entity);
    b.field("clickDuration", &EntityHelper::clickDuration);
    b.field("alreadyOverScene", &EntityHelper::alreadyOverScene);
    b.field("alreadyOverEntity", &EntityHelper::alreadyOverEntity);
    b.field("alreadyOverSceneTicks", &EntityHelper::alreadyOverSceneTicks);
}

}  // namespace qor::game
