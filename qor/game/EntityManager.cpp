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
    if (e->freeMe) listedFreed_ = true;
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
    // An entity made during the update of the entity that was last at that moment waits
    // for the next pass.
    const auto list = allEntities;
    list->walk([](const Entity::Ptr& e) { e->update(); }, core::WalkEnd::SuccessorFirst);
    cleanUpEntities();
}

void EntityManager::cleanUpEntities() {
    // Most ticks free nothing: no entity anywhere was marked since this list was last left
    // with none to free, and none marked before was listed since.
    if (freedCountCleaned_ == Entity::freedCount && !listedFreed_) return;
    listedFreed_ = false;
    // A clean-up may remove other entities, also ones this walk has already passed: walk
    // again until a walk finds none, so that every freed entity is cleaned up exactly once.
    const auto list = allEntities;
    for (bool freed = true; freed;) {
        freed = false;
        list->walkInPlace([this, &freed](const Entity::Ptr& entry) {
            if (!entry->freeMe) return;
            const Entity::Ptr e = entry;  // held: its clean-up changes the lists
            freed = true;
            e->cleanUp();
            unlist(e);
        });
    }
    freedCountCleaned_ = Entity::freedCount;
}

void EntityManager::unlist(const Entity::Ptr& e) {
    const core::ClassInfo& base = Entity::staticClass();
    for (const core::ClassInfo* k = &e->getClass(); k; k = k->parent()) {
        every(*k)->removeAll(e);
        if (k == &base) break;
    }
}

void EntityManager::preRender() {
    const auto list = allEntities;
    list->walk([](const Entity::Ptr& e) { e->preRender(); });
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
