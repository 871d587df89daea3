/*
 * Gives an inherited ship icon the pirate faction and adjusts it after each base update, so that
 * it shows with its lane and has its lifetime cut once its captain is pacified.
 */
#include "galaxy/NpcShipBlockade.h"

#include "base/WorldData.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "galaxy/TradeLane.h"

namespace galaxy {

std::shared_ptr<NpcShipBlockade> NpcShipBlockade::create() {
    auto icon = std::make_shared<NpcShipBlockade>();
    icon->construct();
    return icon;
}

void NpcShipBlockade::construct() {
    NpcShipIcon::construct();
    if (const auto& world = base::WorldData::_singleton)
        faction = world->getFaction(definitions::factions::FactionDefinition::FACTION_PIRATES);
}

void NpcShipBlockade::_update() {
    NpcShipIcon::_update();
    // The base update may have removed the icon, which then needs no further changes.
    if (_removed) return;
    if (hoveringTradeLane) setAlpha(hoveringTradeLane->alpha);
    if (character && character->pacified) lifetime = 1;
}

CORE_FIELDS(NpcShipBlockade, gotTradeLane)

}  // namespace galaxy
