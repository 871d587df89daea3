// An entity's place: its children and the parent it follows, its position on the screen or
// in the world, its handles and size, and its layer, collision type and scene.
#include "qor/game/Entity.h"

#include <unordered_set>

#include "qor/Machine.h"
#include "qor/font/PrintedBitmapFont.h"
#include "qor/game/CollisionType.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/Scene.h"

namespace qor::game {

// ---------------------------------------------------------------- hierarchy and coordinates

Entity::Ptr Entity::addChild(const Ptr& child, double offsetX, double offsetY) {
    // The child list is made on first use, so code that reads children must expect null on an
    // entity that never had any.
    if (!children) children = std::make_shared<List>();
    children->push_back(child);
    child->childOffsetX = offsetX;
    child->childOffsetY = offsetY;
    // An offsetX of -10000 or less leaves the child where it stands, though both offsets are still
    // stored. Only offsetX is tested; offsetY has no such value.
    if (offsetX > -10000) {
        child->position->x = position->x + offsetX;
        child->position->y = position->y + offsetY;
    }
    child->parent = self<Entity>();
    return child;
}

// Depth first with an explicit stack, the entity itself first and the child added last before its
// siblings: with children A and B the order is self, B, A. Ids already seen are skipped, so a
// shared child or a cycle is visited once.
void Entity::walkHierachy(const std::function<void(const Ptr&)>& f) {
    if (!f) return;
    std::vector<Ptr> stack{self<Entity>()};
    std::unordered_set<int> visited{id};
    while (!stack.empty()) {
        const Ptr e = stack.back();
        stack.pop_back();
        if (e->children) {
            const auto kids = e->children;
            for (const auto& c : *kids)
                if (visited.insert(c->id).second) stack.push_back(c);
        }
        // Called after the children are stacked, so changes f makes to this entity's child list do
        // not alter which of them are visited.
        f(e);
    }
}

namespace {
// The camera of the entity's scene, or none.
const tools::Point* cameraOf(const std::shared_ptr<Scene>& s) {
    return s && s->view && s->view->camera ? s->view->camera.get() : nullptr;
}
}  // namespace

// A screen entity stores its place relative to the camera: position 50 with the camera at 200
// gives 250. Without a camera the stored position is the answer.
double Entity::getGlobalX() const {
    if (!_removed && getIsScreenCoordinates()) {
        const auto* camera = cameraOf(scene.lock());
        return position->x + (camera ? camera->x : 0);
    }
    return position->x;
}

double Entity::getGlobalY() const {
    if (getIsScreenCoordinates()) {
        const auto* camera = cameraOf(scene.lock());
        return position->y + (camera ? camera->y : 0);
    }
    return position->y;
}

// The inverse of getGlobalX: 250 with the camera at 200 stores 50. It goes through getScene, so it
// may bind an entity without a scene to the updating one.
void Entity::setGlobalX(double v) {
    position->x = v;
    if (getIsScreenCoordinates())
        if (const auto* camera = cameraOf(getScene())) position->x -= camera->x;
}

void Entity::setGlobalY(double v) {
    position->y = v;
    if (getIsScreenCoordinates())
        if (const auto* camera = cameraOf(getScene())) position->y -= camera->y;
}

// The size before scaleX is applied; printed text answers with its override width instead of its
// picture's.
double Entity::getWidth() const {
    if (pbf) return pbf->overrideWidth;
    return displayObject ? displayObject->getWidth() : 0;
}

double Entity::getHeight() const {
    if (pbf) return pbf->overrideHeight;
    return displayObject ? displayObject->getHeight() : 0;
}

int Entity::getTransformedWidth() const { return transformedDisplayObject ? transformedDisplayObject->getWidth() : 0; }

int Entity::getTransformedHeight() const {
    return transformedDisplayObject ? transformedDisplayObject->getHeight() : 0;
}

// The handle runs from -1 (position at the left edge) to 1 (right edge): a 40 wide unscaled
// picture with handle 0 starts 20 left of the position. All three copies must agree.
double Entity::setHandleX(double v) {
    transformedDisplayObject->handlex = v;
    displayObject->handlex = v;
    handleX = v;
    return v;
}

double Entity::setHandleY(double v) {
    transformedDisplayObject->handley = v;
    displayObject->handley = v;
    handleY = v;
    return v;
}

bool Entity::getIsScreenCoordinates() const { return displayObject->isScreenCoordinates; }

// The stored position is not converted, so switching the flag shifts the global place by the
// camera's offset.
bool Entity::setIsScreenCoordinates(bool v) {
    displayObject->isScreenCoordinates = v;
    transformedDisplayObject->isScreenCoordinates = v;
    return v;
}

// With force, an entity already in the layer is removed and added again, which brings it to the
// front.
std::shared_ptr<EntityLayer> Entity::setLayer(const std::shared_ptr<EntityLayer>& l, bool force) {
    const auto current = layer.lock();
    if (current == l && !force) return current;
    const auto me = self<Entity>();
    if (current) current->remove(me);
    layer = l;
    if (l) l->add(me);
    return l;
}

void Entity::setLayerByName(const std::string& name, bool force) {
    if (_removed) return;
    const auto s = getScene();
    setLayer(s ? s->getLayer(name) : nullptr, force);
}

void Entity::setToDefaultLayer() {
    const auto s = getScene();
    setLayer(s ? s->defaultLayer : nullptr);
}

std::shared_ptr<CollisionType> Entity::setCollisionType(const std::shared_ptr<CollisionType>& t) {
    if (t == collisionType) return t;
    const auto me = self<Entity>();
    if (collisionType) collisionType->entities.remove(me);
    collisionType = t;
    if (t) t->entities.pushFront(me);
    return t;
}

// An entity without a live scene adopts the one being updated and keeps it for later calls; a
// removed entity adopts none. The result may be null.
std::shared_ptr<Scene> Entity::getScene() {
    auto s = scene.lock();
    if (!_removed && !s) {
        s = Machine::currentlyUpdatingScene;
        scene = s;
    }
    return s;
}

}  // namespace qor::game
