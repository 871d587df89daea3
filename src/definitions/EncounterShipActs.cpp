#include "definitions/EncounterShipActs.h"

#include "definitions/factions/FactionDefinition.h"

namespace definitions {

namespace {
std::unique_ptr<const EncounterShipActs>& encounterShipActsInstalled() {
    static std::unique_ptr<const EncounterShipActs> acts = std::make_unique<EncounterShipActs>();
    return acts;
}
}  // namespace

int EncounterShipActs::factionOf(const qor::game::Entity&) const { return factions::FactionDefinition::FACTION_TRADERS; }
// Without the map's acts given there is no map ship to hold: nothing to do.
void EncounterShipActs::hold(qor::game::Entity&) const {}
// Nothing was held without the map's acts: nothing to let go.
void EncounterShipActs::release(qor::game::Entity&, int) const {}

const EncounterShipActs& EncounterShipActs::installed() { return *encounterShipActsInstalled(); }

void EncounterShipActs::install(std::unique_ptr<const EncounterShipActs> acts) {
    encounterShipActsInstalled() = acts ? std::move(acts) : std::make_unique<EncounterShipActs>();
}

}  // namespace definitions
