#pragma once
// A kind of colliding entity: the kinds it interacts with (one way) and the entities that
// carry it now, the one that took it last first. Types are plain objects of their users.

#include <memory>
#include <vector>

#include "core/Object.h"
#include "core/WalkList.h"

namespace qor::game {

class Entity;

class CollisionType : public core::Object {
public:
    CORE_CLASS(CollisionType, "qor.game.CollisionType", core::Object)

    static std::shared_ptr<CollisionType> create() { return std::make_shared<CollisionType>(); }

    std::vector<std::shared_ptr<CollisionType>> interactions;
    // Index 0 is the head. Collision handlers walk it and change entities' types meanwhile.
    core::WalkList<std::shared_ptr<Entity>> entities;

    virtual void addInteraction(const std::shared_ptr<CollisionType>& other);
    // By identity: a type made just like another is still another type.
    virtual bool interactsWith(const std::shared_ptr<CollisionType>& other) const;
};

}  // namespace qor::game
