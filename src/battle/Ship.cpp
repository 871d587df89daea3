#include "battle/Ship.h"

#include "battle/CapitalShip.h"
#include "battle/parts/ShipPart.h"
#include "battle/parts/ShipPartBridge.h"
#include "battle/parts/ShipPartEngine.h"
#include "battle/parts/ShipPartSpecialWeapon.h"
#include "battle/parts/ShipPartWeapon.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"

namespace battle {

void Ship::setDefinition(const std::shared_ptr<definitions::ship::ShipDefinition>& d) {
    definition = d;
    health = d->health;
    totalHealth = d->totalHealth;
    for (PartList* list : {&specialWeapons, &weapons, &engines, &bridgeItems}) {
        for (const auto& part : *list)
            if (part) part->remove();
        list->clear();
    }
    addParts(d->specialWeapons);
    addParts(d->weapons);
    addParts(d->engines);
    addParts(d->bridge);
}

void Ship::addParts(const std::vector<std::shared_ptr<definitions::item::ItemDefinition>>& items) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i])
            if (auto part = items[i]->getShipPart()) addPart(part, static_cast<int>(i));
}

void Ship::addPart(const std::shared_ptr<parts::ShipPart>& part, int index) {
    part->parentShip = self<Ship>();
    part->side = side;
    part->depth = depth;
    PartList* list = nullptr;
    if (std::dynamic_pointer_cast<parts::ShipPartSpecialWeapon>(part)) {
        if (!definition || index >= definition->slots) {
            part->remove();
            return;
        }
        list = &specialWeapons;
    } else if (std::dynamic_pointer_cast<parts::ShipPartWeapon>(part)) {
        list = &weapons;
    } else if (std::dynamic_pointer_cast<parts::ShipPartEngine>(part)) {
        list = &engines;
    } else if (std::dynamic_pointer_cast<parts::ShipPartBridge>(part)) {
        list = &bridgeItems;
    } else {
        return;
    }
    if (list->size() <= static_cast<std::size_t>(index)) list->resize(static_cast<std::size_t>(index) + 1);
    (*list)[static_cast<std::size_t>(index)] = part;
}

void Ship::createShield() {
    // The shield bubble itself arrives with the battle; a ship raises one once.
    hasHadShield = true;
}

bool Ship::enemyIsFleeing() {
    const auto s = getScene();
    if (!s) return false;
    for (const auto& e : *s->entities->every<CapitalShip>()) {
        const auto& other = static_cast<const CapitalShip&>(*e);
        if (other.side != side && other.fleeing) return true;
    }
    return false;
}

CORE_FIELDS(Ship, definition, enemy, stunned, overcharge, fleeing, hasHadShield)

}  // namespace battle
