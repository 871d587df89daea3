#pragma once
// A kind of colliding entity: the kinds it interacts with (one way) and the entities that
// carry it now, the one that took it last first. Types are plain objects of their users.

#include <memory>
#include <vector>

#include "core/Object.h"

namespace qor::game {

class Entity;

class CollisionType : public core::Object {
public:
    CORE_CLASS(CollisionType, "qor.game.CollisionType", core::Object)

    static std::shared_ptr<CollisionType> create() { return std::make_shared<CollisionType>(); }

    std::vector<std::shared_ptr<CollisionType>> interactions;
    std::vector<std::shared_ptr<Entity>> entities;  // index 0 is the head

    virtual void addInteraction(const std::shared_ptr<CollisionType>& other);
    // By identity: a type made just like another is still another type.
    virtual bool interactsWith(const std::shared_ptr<CollisionType>& other) const;
};

}  // namespace qor::game
