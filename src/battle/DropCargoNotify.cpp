/*
 * Empties the player's cargo and, when the scene is a battle, has the player's ship drop crates
 * and sets the capital ships of side 0 fleeing.
 */
#include "battle/DropCargoNotify.h"

#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "definitions/character/PlayerDefinition.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "scenes/BattleScene.h"

namespace battle {

std::shared_ptr<DropCargoNotify> DropCargoNotify::create() {
    auto prompt = std::make_shared<DropCargoNotify>();
    prompt->construct();
    return prompt;
}

void DropCargoNotify::_otherHit() {
    const auto world = base::WorldData::_singleton;
    if (world && world->player) world->player->removeAllCommodities();
    const auto battle = std::dynamic_pointer_cast<scenes::BattleScene>(getScene());
    if (!battle) return;
    if (battle->playerShip)
        for (int i = 0; i < CRATES; ++i) battle->playerShip->dropLootCrate(false, 0, 0);
    // Does not depend on playerShip: with none, no crate is dropped but the ships of side 0 still
    // flee.
    for (const auto& e : *battle->entities->every<CapitalShip>()) {
        auto& ship = static_cast<CapitalShip&>(*e);
        if (ship.side == 0) ship.fleeing = true;
    }
}

CORE_REGISTER(DropCargoNotify) {}

}  // namespace battle
