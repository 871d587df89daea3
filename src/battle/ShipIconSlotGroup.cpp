/*
 * Gives each hull coordinate its own icon entity and keeps the icons in step with a list of items.
 * The slot index ties everything together: coordinate i, icon i and item i belong to each other,
 * and an index past the end of the list counts as an empty slot. construct builds the icons once;
 * after that sync compares a new list with the stored copy and redraws only the slots that differ.
 */
#include "battle/ShipIconSlotGroup.h"

#include "battle/Ship.h"
#include "definitions/item/ItemDefinition.h"
#include "qor/game/Entity.h"
#include "qor/resource/Resources.h"

namespace battle {

std::shared_ptr<ShipIconSlotGroup> ShipIconSlotGroup::create(const std::shared_ptr<Ship>& ship, const Items& items,
                                                             const Coords& coords) {
    auto group = std::make_shared<ShipIconSlotGroup>();
    group->construct(ship, items, coords);
    return group;
}

void ShipIconSlotGroup::construct(const std::shared_ptr<Ship>& s, const Items& items, const Coords& coords) {
    ship = s;
    definitions = items;
    for (std::size_t i = 0; i < coords.size(); ++i) {
        auto icon = qor::game::Entity::create();
        icon->setLayerByName("gui3");
        shipIconSlots.push_back(icon);
        // The icon must already be in shipIconSlots, because show looks it up there by index.
        show(i, at(items, i));
        // A coordinate with fewer than two numbers still gets an icon, so later indices stay
        // aligned, but that icon is not attached to the ship.
        if (coords[i].size() >= 2) s->addChild(icon, coords[i][0] - Ship::FRAME_X, coords[i][1] - Ship::FRAME_Y);
    }
}

std::shared_ptr<definitions::item::ItemDefinition> ShipIconSlotGroup::at(const Items& items, std::size_t i) {
    return i < items.size() ? items[i] : nullptr;
}

void ShipIconSlotGroup::show(std::size_t i, const std::shared_ptr<definitions::item::ItemDefinition>& item) {
    shipIconSlots[i]->setImage(item ? item->getIcon() : qor::resource::Resources::getImage(EMPTY_ICON));
}

void ShipIconSlotGroup::sync(const Items& items) {
    bool changed = false;
    for (std::size_t i = 0; i < shipIconSlots.size(); ++i) {
        const auto item = at(items, i);
        // Items are compared by pointer, and a list that is too short reads as null on either
        // side, so growing or shrinking the list is noticed too.
        if (item == at(definitions, i)) continue;
        show(i, item);
        changed = true;
    }
    if (changed) definitions = items;
}

CORE_FIELDS(ShipIconSlotGroup, ship, shipIconSlots, definitions)

}  // namespace battle
