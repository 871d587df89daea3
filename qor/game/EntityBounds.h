#pragma once
// An entity's axis-aligned bounding rectangle, centred on its position and of its
// untransformed size, refreshed on request; the two points are updated in place.

#include <memory>

#include "core/Object.h"
#include "qor/tools/Point.h"

namespace qor::game {

class Entity;

class EntityBounds : public core::Object {
public:
    CORE_CLASS(EntityBounds, "qor.game.EntityBounds", core::Object)

    static std::shared_ptr<EntityBounds> create(const std::shared_ptr<Entity>& entity = nullptr);
    void construct(const std::shared_ptr<Entity>& e = nullptr);

    std::weak_ptr<Entity> entity;
    std::shared_ptr<tools::Point> topLeft;
    std::shared_ptr<tools::Point> bottomRight;

    virtual void set(const std::shared_ptr<Entity>& e);
    virtual void update();
};

}  // namespace qor::game
