#include "qor/game/EntityLayer.h"

#include "qor/game/Entity.h"

namespace qor::game {

std::shared_ptr<EntityLayer> EntityLayer::create() {
    auto l = std::make_shared<EntityLayer>();
    l->construct();
    return l;
}

void EntityLayer::construct() {
    name.clear();
    displayContainer = flash::display::Container::create();
    entities.clear();
}

void EntityLayer::add(const std::shared_ptr<Entity>& e) {
    entities.pushFront(e);
    displayContainer->addChild(e->transformedDisplayObject);
}

void EntityLayer::remove(const std::shared_ptr<Entity>& e) {
    entities.remove(e);
    displayContainer->removeChild(e->transformedDisplayObject);
}

void EntityLayer::bringToFront(const std::shared_ptr<Entity>& e) {
    entities.removeAll(e);
    entities.pushFront(e);
    displayContainer->bringToFront(e->transformedDisplayObject);
}

void EntityLayer::pushToBack(const std::shared_ptr<Entity>& e) {
    entities.removeAll(e);
    entities.push_back(e);
    displayContainer->pushToBack(e->transformedDisplayObject);
}

// The list runs front to back and the container back to front, so one step toward the
// front is one place toward the head of the list and one child later in the container:
// the pick order follows what is drawn.
void EntityLayer::bringForward(const std::shared_ptr<Entity>& e) {
    const auto at = entities.indexOf(e);
    if (at > 0 && at < entities.size()) entities.swapAt(at, at - 1);
    displayContainer->bringForward(e->transformedDisplayObject);
}

void EntityLayer::pushBack(const std::shared_ptr<Entity>& e) {
    const auto at = entities.indexOf(e);
    if (at + 1 < entities.size()) entities.swapAt(at, at + 1);
    displayContainer->pushBack(e->transformedDisplayObject);
}

CORE_REGISTER(EntityLayer) {
    b.field("name", &EntityLayer::name);
    b.field("displayContainer", &EntityLayer::displayContainer);
    b.field("entities", &EntityLayer::entities);
}

}  // namespace qor::game
