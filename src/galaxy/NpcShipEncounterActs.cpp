/*
 * Gives encounters access to a map ship's faction and battle flags by casting the plain entity to
 * NpcShipIcon; another kind of entity counts as a trader and is left unchanged.
 */
#include "galaxy/NpcShipEncounterActs.h"

#include <memory>

#include "definitions/factions/FactionDefinition.h"
#include "galaxy/NpcShipIcon.h"

namespace galaxy {

int NpcShipEncounterActs::factionOf(const qor::game::Entity& ship) const {
    const auto* npc = dynamic_cast<const NpcShipIcon*>(&ship);
    return npc ? npc->factionNumber : definitions::factions::FactionDefinition::FACTION_TRADERS;
}

void NpcShipEncounterActs::hold(qor::game::Entity& ship) const {
    if (auto* npc = dynamic_cast<NpcShipIcon*>(&ship)) npc->in_battle = true;
}

void NpcShipEncounterActs::release(qor::game::Entity& ship, int cooldown) const {
    if (auto* npc = dynamic_cast<NpcShipIcon*>(&ship)) {
        // NpcShipIcon counts the cooldown down only while this flag is off, so both change
        // together.
        npc->in_battle = false;
        npc->battle_cooldown = cooldown;
    }
}

void NpcShipEncounterActs::install() { definitions::EncounterShipActs::install(std::make_unique<NpcShipEncounterActs>()); }

}  // namespace galaxy
