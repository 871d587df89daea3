/*
 * Carries an entity from creation to clean-up. construct joins it to the scene being stepped and
 * sets its starting state; update then runs the plugins, the subclass hook and the following of a
 * parent in a fixed order. remove only flags the entity, empties its links and swaps in a shared
 * image, leaving layer and collision type to cleanUp, so whoever still holds a removed entity has
 * a valid object. The helpers, the id counter and that image are statics shared by all entities
 * until reset.
 */
#include "qor/game/Entity.h"

#include <algorithm>

#include "core/Number.h"
#include "core/PlainRandom.h"
#include "core/StaticReset.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/font/PrintedBitmapFont.h"
#include "qor/game/CollisionType.h"
#include "qor/game/EntityAnimator.h"
#include "qor/game/EntityGUIHelper.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/plugins/Draggable.h"
#include "qor/plugins/EntityButton.h"
#include "qor/plugins/Plugin.h"

namespace qor::game {

using flash::display::Image;
using flash::display::Sprite;

int Entity::universalEntityCount = 0;
// Made by the first remove call and then shared by the removed entities in place of their own
// images.
std::shared_ptr<Image> Entity::nullImage;
std::shared_ptr<EntityHelper> Entity::_helper;
std::shared_ptr<EntityGUIHelper> Entity::_guiHelper;

// Construction takes two steps because construct hands out shared pointers to the entity through
// self, which needs an owning shared_ptr to exist already. A C++ constructor would run too early
// for that.
Entity::Ptr Entity::create() {
    auto e = std::make_shared<Entity>();
    e->construct();
    return e;
}

std::shared_ptr<Sprite> Entity::makeSprite() { return Sprite::create(); }

void Entity::construct() {
    gameWidth = Config::gameWindowWidth;
    gameHeight = Config::gameWindowHeight;
    renderOffsetX = renderOffsetY = 0;
    const auto current = Machine::currentlyUpdatingScene;
    scene = current;
    id = universalEntityCount++;
    // A random start, so that entities made together do not count in step; internalTicks by
    // contrast starts at 0.
    randTicks = core::toInt32(core::PlainRandom::next() * 1000000);
    vars = std::make_shared<core::DynMap>();
    plugins.clear();
    position = tools::Point::create(0, 0);
    scaleX = scaleY = 1;
    rotation = 0;
    displayObject = makeSprite();
    transformedDisplayObject = makeSprite();
    setHandleX(0);
    setHandleY(0);
    dx = dy = 0;
    tintr = tintg = tintb = 1;
    lightr = lightg = lightb = 0;
    dRotation = 0;
    mouseDownOn = false;
    const auto s = getScene();
    lastClick = s ? s->ticks : 0;
    pickByPixel = true;
    // For a scene of another class, or with no scene, mainScene stays empty.
    if (s && core::isA(*s, "scenes.MainScene")) mainScene = s;
    position->x = position->y = 0;
    lastX = lastY = lastRotation = 0;
    colourAdjustMatrix.assign(20, 0.0);
    setAlpha(1);
    setBrightness(1);
    // An entity made while no scene is being stepped is still set up, but joins no entity list
    // here.
    if (current && current->entities) current->entities->add(self<Entity>());
    viewportX1 = 0;
    viewportX2 = gameWidth;
    viewportY1 = 0;
    viewportY2 = gameHeight;
    guiLayerNumber = s ? s->getLayerNumber() : 0;
}

// ---------------------------------------------------------------- life cycle

void Entity::update() {
    if (_removed) return;
    // Comes before the pause test so that the text keeps matching the entity's scale, opacity and
    // layer during a soft pause.
    if (pbf) updateFont();
    const bool softPaused = sceneSoftPaused();
    if (softPaused) {
        if (!plugins.empty()) runPlugins(true);
        // Leaving here also holds back the tick counters, so a first update that falls in a soft
        // pause only postpones _init.
        if (!updateDespitePaused) return;
    }
    if (animator) animator->update();
    // Runs _init on the first full update, by when subclass construction is over. The animator has
    // already had its turn, so one attached in _init takes its first step a tick later.
    if (internalTicks == 0) _init();
    internalTicks += 1;
    randTicks += 1;
    // Recorded before anything moves, so plugins and _update can compare against where the tick
    // began. Through a soft pause the values of the last unpaused tick are kept.
    if (!softPaused) {
        lastX = position->x;
        lastY = position->y;
        lastRotation = rotation;
    }
    // Turned before the plugins and _update run, so they see this tick's angle. dx and dy are not
    // applied by this method.
    rotation += dRotation;
    runPlugins(false);
    _update();
    // Done after _update so that the parent has the last word on position: a following child's own
    // movement in this tick is overwritten. The coordinate mode and the pause exemption are taken
    // from the parent even when the child does not follow it.
    if (const auto p = parent.lock()) {
        followParent(*p);
        setIsScreenCoordinates(p->getIsScreenCoordinates());
        updateDespitePaused = p->updateDespitePaused;
    }
    pruneChildren();
}

bool Entity::sceneSoftPaused() {
    const Scene* s = liveScene();
    return s && s->softPaused;
}

// Unlike sceneSoftPaused this also counts a full pause. An entity without a scene is never paused.
bool Entity::scenePaused() {
    const Scene* s = liveScene();
    return s && (s->paused || s->softPaused);
}

Scene* Entity::liveScene() {
    const auto& current = Machine::currentlyUpdatingScene;
    // Sharing the living scene's owner means being its entity: no lock is needed.
    if (current && !scene.owner_before(current) && !current.owner_before(scene)) return current.get();
    // Locked only to look: while a share could be taken, another owner holds the scene.
    return getScene().get();
}

void Entity::runPlugins(bool softPauseOnly) {
    // A plugin added during the walk runs in the same pass; one taken off before its turn
    // does not run, and one that takes itself off costs the next one nothing.
    plugins.walk([softPauseOnly](const std::shared_ptr<plugins::Plugin>& p) {
        if (!softPauseOnly || p->ignoreSoftPause) p->update();
    });
}

// Places the child at the parent's position plus its offset times the parent's scale; the parent's
// rotation plays no part. With the parent at x 100, scale 2 and an offset of 10, x is 120. If
// childOffsetUseHandle is set and the parent is 40 wide with handleX 1, 40 * 1 / 2 is taken off,
// giving 100.
void Entity::followParent(const Entity& p) {
    // The cut-off is -10000, well above NO_OFFSET, and the x offset alone decides for both axes.
    if (childOffsetX <= -10000) return;
    position->x = p.position->x + childOffsetX * p.scaleX;
    position->y = p.position->y + childOffsetY * p.scaleY;
    if (childOffsetUseHandle) {
        position->x = position->x - p.getWidth() * p.handleX / 2;
        position->y = position->y - p.getHeight() * p.handleY / 2;
    }
}

void Entity::pruneChildren() {
    if (!children) return;
    const bool anyRemoved =
        std::any_of(children->begin(), children->end(), [](const Ptr& c) { return c->_removed; });
    if (!anyRemoved) return;
    // The survivors go, in order, into a new list instead of being erased in place, so code still
    // holding the old list is not disturbed. The scan above spares this allocation on ticks when
    // no child was removed.
    auto kept = std::make_shared<List>();
    for (const auto& c : *children)
        if (!c->_removed) kept->push_back(c);
    children = kept;
}

void Entity::remove(bool runHooks) {
    if (!nullImage) nullImage = Image::create(64, 64);
    if (_removed) return;
    freeMe = true;
    ++freedCount;
    // Set before the hooks and the children run, so a hook that calls remove on this entity again
    // returns at once instead of recursing.
    _removed = true;
    // Children, plugins and images are still in place here, so the hook can use them.
    if (runHooks) _remove();
    if (children) {
        // A local share keeps the list alive through the walk, even if a child's hook replaces or
        // drops this entity's children.
        const auto kids = children;
        kids->walk([runHooks](const Ptr& c) { c->remove(runHooks); });
        children = nullptr;
    }
    // Plugins are told even when runHooks is false; that flag only governs _remove, here and down
    // the children.
    plugins.walk([](const std::shared_ptr<plugins::Plugin>& p) { p->removed(); });
    // Replacing the images lets go of this entity's shares of the real ones without leaving a null
    // image on either sprite.
    displayObject->image = nullImage;
    transformedDisplayObject->image = nullImage;
    transformedDisplayObject->removed();
    if (pbf) pbf->remove();
}

void Entity::cleanUp() {
    setLayer(nullptr);
    setCollisionType(nullptr);
}

// Pushes the entity's look onto its text object. The caller must have checked that pbf is set, as
// update does.
void Entity::updateFont() {
    const auto& p = pbf;
    p->scaleX = scaleX;
    p->scaleY = scaleY;
    p->setAlpha(alpha);
    p->setLayer(layer.lock());
    p->updateDespitePaused = updateDespitePaused;
    // Shifts the text by its size according to the handle: with an overrideWidth of 200, handleX
    // -1 gives 0, handleX 0 gives -100 and handleX 1 gives -200.
    p->childOffsetX = -(p->overrideWidth) * (handleX + 1) / 2;
    p->childOffsetY = -(p->overrideHeight) * (handleY + 1) / 2;
}

// ---------------------------------------------------------------- copying, plugins, editor

void Entity::copy(const Entity& e) {
    // A new Point, because sharing the source's would make the two entities move together. Image,
    // handles, tint, vars and children are not copied by this method.
    position = tools::Point::create(e.position->x, e.position->y);
    scaleX = e.scaleX;
    scaleY = e.scaleY;
    rotation = e.rotation;
    setBrightness(e.brightness);
    setAlpha(e.alpha);
    setIsScreenCoordinates(e.getIsScreenCoordinates());
    dx = e.dx;
    dy = e.dy;
    dRotation = e.dRotation;
    layer = e.layer;
    const auto s = getScene();
    if (!s || !core::isA(*s, "qor.editor.GameEditor")) return;
    // In the level editor a copy can be dragged like its source, with the editor's handlers.
    const core::Dynamic start = core::getField(*s, "handleDragStart");
    const core::Dynamic end = core::getField(*s, "handleDragEnd");
    for (const auto& p : e.plugins) {
        if (!std::dynamic_pointer_cast<plugins::Draggable>(p)) continue;
        // A new Draggable is needed because a plugin has a single parent: adding the source's own
        // would point it at the copy.
        addPlugin(plugins::Draggable::create([start](const std::shared_ptr<Entity>& d) { start.call({core::Dynamic(d)}); },
                                             [end](const std::shared_ptr<Entity>& d) { end.call({core::Dynamic(d)}); }));
    }
}

// Builds the clone by registered class name, so it has the same class as this entity, and falls
// back to a plain Entity when that yields none. copy is virtual, so a subclass override decides
// what is carried over.
Entity::Ptr Entity::cloneThis() {
    auto made = std::dynamic_pointer_cast<Entity>(core::Registry::make(getClass().name()));
    if (!made) made = Entity::create();
    made->copy(*this);
    return made;
}

// The parent is set before the plugin enters the list, since a walk under way may reach it in the
// same pass.
void Entity::addPlugin(const std::shared_ptr<plugins::Plugin>& plugin) {
    plugin->parent = self<Entity>();
    plugins.push_back(plugin);
}

core::Dynamic Entity::getExtraData() { return core::Dynamic::newArray(); }

// The editor's reduced tick: plugins run whether or not the scene is paused, but _init, _update,
// the animator, rotation and the following of a parent are left out. As internalTicks moves on, a
// later update no longer sees 0 and does not call _init.
void Entity::editorUpdate() {
    internalTicks += 1;
    lastX = position->x;
    lastY = position->y;
    runPlugins(false);
    const auto helper = getHelper();
    // The pixel check runs only once mHit has succeeded. mouseDownOn is set here but not cleared.
    if (helper->mHit() && helper->mOverPixelCheck()) {
        mouseDownOn = true;
        const auto s = getScene();
        lastClick = s ? s->ticks : 0;
    }
}

// Stretches a random number to both sides of zero: 0 becomes -1, 0.5 becomes 0 and 0.75 becomes
// 0.5.
double Entity::Random1() { return 2 * core::PlainRandom::next() - 1; }

namespace {
// Whether the pointer already refers to this very entity: owners compared, no reference taken.
bool refersTo(const std::weak_ptr<Entity>& pointer, const Entity& e) {
    const auto mine = e.weak_from_this();
    return !pointer.owner_before(mine) && !mine.owner_before(pointer);
}
}  // namespace

// One helper serves all entities and is pointed at the caller, so finish with it before another
// entity asks for it; from then on it works on that other entity.
const std::shared_ptr<EntityHelper>& Entity::getHelper() {
    // Most calls come from the entity the helper points at already.
    if (!_helper) _helper = EntityHelper::create(self<Entity>());
    else if (!refersTo(_helper->entity, *this)) _helper->entity = self<Entity>();
    return _helper;
}

// Shared in the same way, so a kept pointer follows whichever entity asked last.
std::shared_ptr<EntityGUIHelper> Entity::getGUIHelper() {
    if (!_guiHelper) _guiHelper = EntityGUIHelper::create();
    _guiHelper->entity = self<Entity>();
    return _guiHelper;
}

// Ids start from 0 again. freedCount is left running, as it counts over the whole program.
void Entity::reset() {
    universalEntityCount = 0;
    nullImage = nullptr;
    _helper = nullptr;
    _guiHelper = nullptr;
}
CORE_RESET(Entity::reset);

// ---------------------------------------------------------------- by name

CORE_REGISTER(Entity) {
    b.field("id", &Entity::id);
    b.field("scene", &Entity::scene);
    b.field("mainScene", &Entity::mainScene);
    b.field("position", &Entity::position);
    b.property("x", +[](const Entity& e) { return e.getX(); }, +[](Entity& e, double v) { e.setX(v); });
    b.property("y", +[](const Entity& e) { return e.getY(); }, +[](Entity& e, double v) { e.setY(v); });
    b.field("lastX", &Entity::lastX);
    b.field("lastY", &Entity::lastY);
    b.field("lastRotation", &Entity::lastRotation);
    b.field("scaleX", &Entity::scaleX);
    b.field("scaleY", &Entity::scaleY);
    b.field("rotation", &Entity::rotation);
    // Properties with a setter go through it, so a write by name has the same effects as a call
    // from C++.
    b.property("brightness", +[](const Entity& e) { return e.brightness; },
               +[](Entity& e, double v) { e.setBrightness(v); });
    b.property("alpha", +[](const Entity& e) { return e.alpha; }, +[](Entity& e, double v) { e.setAlpha(v); });
    b.property("isScreenCoordinates", +[](const Entity& e) { return e.getIsScreenCoordinates(); },
               +[](Entity& e, bool v) { e.setIsScreenCoordinates(v); });
    b.field("dx", &Entity::dx);
    b.field("dy", &Entity::dy);
    b.field("dRotation", &Entity::dRotation);
    // Only a change from false to true moves the count; setting it again or clearing it does not.
    b.property("freeMe", +[](const Entity& e) { return e.freeMe; }, +[](Entity& e, bool v) {
        if (v && !e.freeMe) ++Entity::freedCount;
        e.freeMe = v;
    });
    b.field("vars", &Entity::vars);
    b.field("displayObject", &Entity::displayObject);
    b.field("transformedDisplayObject", &Entity::transformedDisplayObject);
    b.field("layer", &Entity::layer);
    b.property("collisionType", +[](const Entity& e) { return e.collisionType; },
               +[](Entity& e, std::shared_ptr<CollisionType> t) { e.setCollisionType(t); });
    b.field("plugins", &Entity::plugins);
    b.field("button", &Entity::button);
    // Sizes are derived, so a write by name is accepted and ignored.
    b.property("width", +[](const Entity& e) { return e.getWidth(); }, +[](Entity&, double) {});
    b.property("height", +[](const Entity& e) { return e.getHeight(); }, +[](Entity&, double) {});
    b.property("handleX", +[](const Entity& e) { return e.handleX; }, +[](Entity& e, double v) { e.setHandleX(v); });
    b.property("handleY", +[](const Entity& e) { return e.handleY; }, +[](Entity& e, double v) { e.setHandleY(v); });
    b.property("transformedWidth", +[](const Entity& e) { return e.getTransformedWidth(); }, +[](Entity&, int) {});
    b.property("transformedHeight", +[](const Entity& e) { return e.getTransformedHeight(); }, +[](Entity&, int) {});
    b.field("colourAdjustMatrix", &Entity::colourAdjustMatrix);
    b.property("helper", +[](const Entity&) { return Entity::_helper; },
               +[](Entity&, std::shared_ptr<EntityHelper>) {});
    b.property("selected", +[](const Entity& e) { return e.selected; }, +[](Entity& e, bool v) { e.setSelected(v); });
    b.field("mouseDownOn", &Entity::mouseDownOn);
    b.field("lastClick", &Entity::lastClick);
    b.field("pickByPixel", &Entity::pickByPixel);
    b.field("internalTicks", &Entity::internalTicks);
    b.field("randTicks", &Entity::randTicks);
    b.field("tintr", &Entity::tintr);
    b.field("tintg", &Entity::tintg);
    b.field("tintb", &Entity::tintb);
    b.field("lightr", &Entity::lightr);
    b.field("lightg", &Entity::lightg);
    b.field("lightb", &Entity::lightb);
    b.field("additive", &Entity::additive);
    b.field("children", &Entity::children);
    b.field("parent", &Entity::parent);
    b.field("childOffsetUseHandle", &Entity::childOffsetUseHandle);
    b.field("childOffsetX", &Entity::childOffsetX);
    b.field("childOffsetY", &Entity::childOffsetY);
    b.field("viewportX1", &Entity::viewportX1);
    b.field("viewportY1", &Entity::viewportY1);
    b.field("viewportX2", &Entity::viewportX2);
    b.field("viewportY2", &Entity::viewportY2);
    b.field("renderOffsetX", &Entity::renderOffsetX);
    b.field("renderOffsetY", &Entity::renderOffsetY);
    b.field("animator", &Entity::animator);
    b.field("updateDespitePaused", &Entity::updateDespitePaused);
    b.field("marked", &Entity::marked);
    b.field("gameWidth", &Entity::gameWidth);
    b.field("gameHeight", &Entity::gameHeight);
    b.field("pbf", &Entity::pbf);
    b.field("skipUpdate", &Entity::skipUpdate);
    b.field("guiLayerNumber", &Entity::guiLayerNumber);
    b.field("skipRender", &Entity::skipRender);
    b.field("extraVertices", &Entity::extraVertices);
    b.field("extraUVs", &Entity::extraUVs);
    b.field("extraIndices", &Entity::extraIndices);
    b.field("extraColors", &Entity::extraColors);
    b.field("extraOnly", &Entity::extraOnly);
    b.field("_removed", &Entity::_removed);
    b.staticField("universalEntityCount", &Entity::universalEntityCount);
    b.readOnlyStaticField("nullImage", &Entity::nullImage);

    b.method("remove", &Entity::remove, true);
}

}  // namespace qor::game
