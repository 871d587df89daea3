#include "galaxy/NpcShipIcon.h"

#include "definitions/character/CharacterDefinition.h"
#include "galaxy/TradeLane.h"

namespace galaxy {

std::shared_ptr<NpcShipIcon> NpcShipIcon::create() {
    auto icon = std::make_shared<NpcShipIcon>();
    icon->construct();
    return icon;
}

void NpcShipIcon::setFaction(int faction, double, int) { factionNumber = faction; }

void NpcShipIcon::cleanUp() {
    ShipIcon::cleanUp();
    hoveringTradeLane = nullptr;
}

CORE_FIELDS(NpcShipIcon, character, factionNumber, chasingPlayer, in_battle, battle_cooldown, isAShip,
            hoveringTradeLane)

}  // namespace galaxy
