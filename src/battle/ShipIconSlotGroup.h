#pragma once
// A row of item icons drawn on a hull: one icon per hull coordinate, showing the item of
// that place or an empty slot, which follows the ship. sync shows a changed list of items.

#include <memory>
#include <vector>

#include "core/Object.h"

namespace definitions::item {
class ItemDefinition;
}
namespace qor::game {
class Entity;
}

namespace battle {

class Ship;

class ShipIconSlotGroup : public core::Object {
public:
    CORE_CLASS(ShipIconSlotGroup, "battle.ShipIconSlotGroup", core::Object)

    using Items = std::vector<std::shared_ptr<definitions::item::ItemDefinition>>;
    using Coords = std::vector<std::vector<int>>;

    static constexpr const char* EMPTY_ICON = "icon-empty.png";

    static std::shared_ptr<ShipIconSlotGroup> create(const std::shared_ptr<Ship>& ship, const Items& items,
                                                     const Coords& coords);
    void construct(const std::shared_ptr<Ship>& ship, const Items& items, const Coords& coords);
    void construct() {}

    std::weak_ptr<Ship> ship;
    std::vector<std::shared_ptr<qor::game::Entity>> shipIconSlots;
    Items definitions;

    // Shows the items now in the list; the stored copy is renewed when anything changed.
    virtual void sync(const Items& items);

private:
    static std::shared_ptr<definitions::item::ItemDefinition> at(const Items& items, std::size_t i);
    void show(std::size_t i, const std::shared_ptr<definitions::item::ItemDefinition>& item);
};

}  // namespace battle
