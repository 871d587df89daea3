#pragma once
// A drag-and-drop inventory on screen: sets of slots, each slot an entity showing a slot
// picture, and item entities that sit in the slots, are dragged with the mouse, snap into
// the slot they are dropped on (swapping with the item there) and glide back when dropped
// elsewhere. The caller's item list of each set is kept in step with the moves: it holds
// exactly the items shown in that set, in the order they arrived there.
//
// The links live in the entities' vars: a slot's "set" and "occupiedBy", an item's
// "item", "set" and "currentSlot"; remove() takes the entities away and drops the links.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "qor/tools/InventoryItem.h"
#include "qor/tools/Point.h"

namespace qor::game {
class Entity;
class Scene;
}  // namespace qor::game

namespace qor::tools {

class InventoryHelper : public core::Object {
public:
    CORE_CLASS(InventoryHelper, "qor.tools.InventoryHelper", core::Object)

    using EntityPtr = std::shared_ptr<game::Entity>;
    using Items = std::vector<std::shared_ptr<InventoryItem>>;
    using Callback = std::function<void(const EntityPtr&)>;
    static constexpr double GLIDE = 18;  // units per tick back to the slot

    // The callbacks, when given, are told after the helper has handled a pick-up or a drop.
    static std::shared_ptr<InventoryHelper> create(const std::shared_ptr<game::Scene>& scene, Callback onStart = {},
                                                   Callback onEnd = {});

    std::weak_ptr<game::Scene> scene;
    std::vector<std::shared_ptr<Items>> sets;
    std::vector<std::vector<EntityPtr>> inventory;
    std::vector<std::vector<EntityPtr>> slots;

    // A set of slots at the positions, holding the items from the first slot on. Items
    // beyond the last position are left out.
    virtual void addItemSet(const std::shared_ptr<Items>& items, const std::string& slotImage,
                            const std::vector<std::shared_ptr<Point>>& positions);
    virtual void update();
    virtual void remove();
    virtual bool overlap(const game::Entity& a, const game::Entity& b) const;
    virtual void handleDragStart(const EntityPtr& entity);
    virtual void handleDragEnd(const EntityPtr& entity);
    virtual void moveTo(const EntityPtr& item, const EntityPtr& slot);

private:
    EntityPtr makeOnLayer();
    void moveBetweenSets(const EntityPtr& item, int from, int to);

    Callback onStart_;
    Callback onEnd_;
};

}  // namespace qor::tools
