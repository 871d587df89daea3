/*
 * Carries out the choice to dump the cargo: the hold is emptied whatever the scene, while crates
 * and flight need a battleground in it.
 */
#include "gui/DropCargoNotify.h"

#include "base/WorldData.h"
#include "battle/Battleground.h"
#include "battle/CapitalShip.h"
#include "definitions/character/PlayerDefinition.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"

namespace gui {

std::shared_ptr<DropCargoNotify> DropCargoNotify::create() {
    auto prompt = std::make_shared<DropCargoNotify>();
    prompt->construct();
    return prompt;
}

void DropCargoNotify::_otherHit() {
    const auto world = base::WorldData::_singleton;
    if (world && world->player) world->player->removeAllCommodities();
    const auto scene = getScene();
    const auto field = battle::Battleground::of(scene);
    if (!field) return;
    // The number of crates is fixed and does not depend on what the hold contained. Without a
    // player ship no crates fall, yet the ships below still flee.
    if (field->playerShip)
        for (int i = 0; i < CRATES; ++i) field->playerShip->dropLootCrate(false, 0, 0);
    for (const auto& e : *scene->entities->every<battle::CapitalShip>()) {
        auto& ship = static_cast<battle::CapitalShip&>(*e);
        if (ship.side == 0) ship.fleeing = true;
    }
}

CORE_REGISTER(DropCargoNotify) {}

}  // namespace gui
