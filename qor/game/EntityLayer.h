#pragma once
// One named drawing layer of a scene: its display container in the scene's view, and its
// own list of its entities (head first: the entity added last, drawn over the others).

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/WalkList.h"
#include "qor/flash/display/Container.h"

namespace qor::game {

class Entity;

class EntityLayer : public core::Object {
public:
    CORE_CLASS(EntityLayer, "qor.game.EntityLayer", core::Object)

    static std::shared_ptr<EntityLayer> create();
    void construct();

    std::string name;
    std::shared_ptr<flash::display::Container> displayContainer;
    core::WalkList<std::shared_ptr<Entity>> entities;  // index 0 is the head (frontmost)

    // The entity first in the list, its drawn sprite last in the container.
    virtual void add(const std::shared_ptr<Entity>& e);
    virtual void remove(const std::shared_ptr<Entity>& e);
    // Drawn over every other entity of the layer: first in the list, last in the container.
    virtual void bringToFront(const std::shared_ptr<Entity>& e);
    // Drawn under every other entity of the layer: last in the list, first in the container.
    virtual void pushToBack(const std::shared_ptr<Entity>& e);
    // One place forward: the entity swaps with its predecessor in the list (the one in front
    // of it) and its sprite with the next child, drawn over it until now.
    virtual void bringForward(const std::shared_ptr<Entity>& e);
    // One place back: the entity swaps with its successor in the list and its sprite with the
    // child before it.
    virtual void pushBack(const std::shared_ptr<Entity>& e);
};

}  // namespace qor::game
