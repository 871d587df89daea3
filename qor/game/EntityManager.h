#pragma once
// Every entity of one scene, in creation order and by class (each entity is listed under
// its class and every superclass up to the entity base), with the per-tick update and
// clean-up, the per-frame pre-render and the scene's layers.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "qor/game/Entity.h"

namespace qor::game {

class EntityLayer;
class Scene;

class EntityManager : public core::Object {
public:
    CORE_CLASS(EntityManager, "qor.game.EntityManager", core::Object)

    static std::shared_ptr<EntityManager> create(const std::shared_ptr<Scene>& scene);
    void construct(const std::shared_ptr<Scene>& owner);

    std::weak_ptr<Scene> scene;
    // Dotted class name -> the entities of that class or derived ones, in creation order.
    // "qor.game.Entity" holds allEntities itself.
    std::map<std::string, std::shared_ptr<Entity::List>, std::less<>> entitiesByType;
    std::shared_ptr<Entity::List> allEntities;
    std::vector<std::shared_ptr<EntityLayer>> layers;  // the layer made last first

    virtual void add(const std::shared_ptr<Entity>& e);
    virtual std::shared_ptr<EntityLayer> addNewLayer();
    virtual void update();
    virtual void cleanUpEntities();
    virtual void preRender();
    virtual int getLayerIndex(const std::shared_ptr<EntityLayer>& layer) const;
    // The manager's own live list of every entity of the class, made empty when new.
    virtual const std::shared_ptr<Entity::List>& every(const core::ClassInfo& cls);
    const std::shared_ptr<Entity::List>& every(std::string_view dottedName);
    template <class T> const std::shared_ptr<Entity::List>& every() { return every(T::staticClass()); }

private:
    // Out of the list of its class and of every superclass.
    void unlist(const Entity::Ptr& e);

    // Entity::freedCount when the last clean-up ended with no entity left to free, and
    // whether an entity already marked to be freed has been listed since.
    std::uint64_t freedCountCleaned_ = 0;
    bool listedFreed_ = false;
};

}  // namespace qor::game
