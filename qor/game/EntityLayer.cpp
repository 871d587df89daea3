#include "qor/game/EntityLayer.h"

#include <algorithm>
#include <utility>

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
    entities.insert(entities.begin(), e);
    displayContainer->addChild(e->transformedDisplayObject);
}

void EntityLayer::remove(const std::shared_ptr<Entity>& e) {
    auto it = std::find(entities.begin(), entities.end(), e);
    if (it != entities.end()) entities.erase(it);
    displayContainer->removeChild(e->transformedDisplayObject);
}

void EntityLayer::bringToFront(const std::shared_ptr<Entity>& e) {
    std::erase(entities, e);
    entities.insert(entities.begin(), e);
    displayContainer->bringToFront(e->transformedDisplayObject);
}

void EntityLayer::pushToBack(const std::shared_ptr<Entity>& e) {
    std::erase(entities, e);
    entities.push_back(e);
    displayContainer->pushToBack(e->transformedDisplayObject);
}

void EntityLayer::bringForward(const std::shared_ptr<Entity>& e) {
    auto it = std::find(entities.begin(), entities.end(), e);
    if (it != entities.end() && it + 1 != entities.end()) std::iter_swap(it, it + 1);
    displayContainer->bringForward(e->transformedDisplayObject);
}

void EntityLayer::pushBack(const std::shared_ptr<Entity>& e) {
    auto it = std::find(entities.begin(), entities.end(), e);
    if (it != entities.end() && it != entities.begin()) std::iter_swap(it, it - 1);
    displayContainer->pushBack(e->transformedDisplayObject);
}

CORE_REGISTER(EntityLayer) {
    b.field("name", &EntityLayer::name);
    b.field("displayContainer", &EntityLayer::displayContainer);
    b.field("entities", &EntityLayer::entities);
}

}  // namespace qor::game
