#include "qor/game/EntityManager.h"

#include <algorithm>

#include "qor/flash/display/View.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/Scene.h"

namespace qor::game {

std::shared_ptr<EntityManager> EntityManager::create(const std::shared_ptr<Scene>& owner) {
    auto m = std::make_shared<EntityManager>();
    m->construct(owner);
    return m;
}

void EntityManager::construct(const std::shared_ptr<Scene>& owner) {
    scene = owner;
    allEntities = std::make_shared<Entity::List>();
    entitiesByType.clear();
    entitiesByType[Entity::staticClass().name()] = allEntities;
    layers.clear();
}

void EntityManager::add(const std::shared_ptr<Entity>& e) {
    if (!e->layer.lock()) e->setToDefaultLayer();
    const core::ClassInfo& base = Entity::staticClass();
    for (const core::ClassInfo* k = &e->getClass(); k; k = k->parent()) {
        every(*k)->push_back(e);
        if (k == &base) break;
    }
}

std::shared_ptr<EntityLayer> EntityManager::addNewLayer() {
    auto layer = EntityLayer::create();
    layers.insert(layers.begin(), layer);
    if (auto s = scene.lock()) s->view->contents->addChild(layer->displayContainer);
    return layer;
}

void EntityManager::update() {
    // The successor is read before each update: an entity made during the update of the
    // entity that was last at that moment waits for the next pass.
    const auto list = allEntities;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const bool hasNext = i + 1 < list->size();
        Entity* e = (*list)[i].get();
        e->update();
        if (!hasNext) break;
    }
    cleanUpEntities();
}

void EntityManager::cleanUpEntities() {
    const auto list = allEntities;
    bool any = false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        Entity& e = *(*list)[i];
        if (!e.freeMe) continue;
        any = true;
        e.cleanUp();
    }
    if (!any) return;
    for (auto& [name, entities] : entitiesByType)
        std::erase_if(*entities, [](const std::shared_ptr<Entity>& e) { return e->freeMe; });
}

void EntityManager::preRender() {
    const auto list = allEntities;
    for (std::size_t i = 0; i < list->size(); ++i) (*list)[i]->preRender();
}

int EntityManager::getLayerIndex(const std::shared_ptr<EntityLayer>& layer) const {
    auto it = std::find(layers.begin(), layers.end(), layer);
    return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

const std::shared_ptr<Entity::List>& EntityManager::every(const core::ClassInfo& cls) { return every(cls.name()); }

const std::shared_ptr<Entity::List>& EntityManager::every(std::string_view dottedName) {
    auto it = entitiesByType.find(dottedName);
    if (it == entitiesByType.end())
        it = entitiesByType.emplace(std::string(dottedName), std::make_shared<Entity::List>()).first;
    return it->second;
}

CORE_REGISTER(EntityManager) {
    b.field("scene", &EntityManager::scene);
    b.property("allEntities", +[](const EntityManager& m) { return m.allEntities; });
    b.field("layers", &EntityManager::layers);
}

}  // namespace qor::game
