#include "galaxy/NpcShipIcon.h"

#include "definitions/character/CharacterDefinition.h"

namespace galaxy {

std::shared_ptr<NpcShipIcon> NpcShipIcon::create() {
    auto icon = std::make_shared<NpcShipIcon>();
    icon->construct();
    return icon;
}

CORE_FIELDS(NpcShipIcon, character, factionNumber, chasingPlayer, in_battle, battle_cooldown)

}  // namespace galaxy
