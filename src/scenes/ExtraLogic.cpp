/*
 * Polls the battle each tick and, when the script's condition is met, brings in the ally and opens
 * the dialog once. update() makes the checks, bringInAlly() places the ship, and allyHull() and
 * armAlly() prepare its definition.
 */
#include "scenes/ExtraLogic.h"

#include "battle/CapitalShip.h"
#include "core/Trace.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/item/SpecialWeapon.h"
#include "definitions/ship/ShipDefinition.h"
#include "qor/tools/Reflection.h"
#include "scenes/BattleScene.h"
#include "scenes/DialogScene.h"

namespace scenes {

std::shared_ptr<ExtraLogic> ExtraLogic::create() { return std::make_shared<ExtraLogic>(); }

void ExtraLogic::update(BattleScene& scene) {
    if (scene.extraLogic != QUEST1_TRANSPORT || quest1_initialized) return;
    const auto& flagship = scene.enemyShip;
    // The check on totalHealth also keeps the division below from dividing by zero.
    if (!flagship || !scene.playerShip || flagship->totalHealth <= 0) return;
    // A share of exactly 0.8 still waits; the script starts below it.
    if (flagship->health / flagship->totalHealth >= QUEST1_HEALTH_SHARE) return;
    bringInAlly(scene);
    DialogScene::create(QUEST1_DIALOG, QUEST1_DIALOG_FILE);
    quest1_initialized = true;
}

void ExtraLogic::bringInAlly(BattleScene& scene) {
    const auto& player = scene.playerShip;
    auto ally = battle::CapitalShip::create();
    ally->side = player->side;
    ally->position->setValues(player->position->x - ALLY_BEHIND, player->position->y);
    ally->depth = player->depth;
    // Without a hull the ally still enters, with no definition set here.
    if (const auto hull = allyHull()) ally->setDefinition(hull);
    ally->enemy = player->enemy;
    ally->angry = true;
}

std::shared_ptr<definitions::ship::ShipDefinition> ExtraLogic::allyHull() {
    const auto fleet = definitions::ship::ShipDefinition::generateShipsForLevel(ALLY_LEVEL);
    if (fleet.empty() || !fleet.front()) return nullptr;
    return armAlly(fleet.front());
}

std::shared_ptr<definitions::ship::ShipDefinition> ExtraLogic::armAlly(
    const std::shared_ptr<definitions::ship::ShipDefinition>& hull) {
    const auto& items = definitions::item::ItemDefinition::allDefinitions;
    // Index 11 needs a list of at least twelve records; a record of another kind casts to null and
    // is treated like a missing one.
    const auto weapon = items && items->size() > static_cast<std::size_t>(ALLY_WEAPON)
                            ? std::dynamic_pointer_cast<definitions::item::SpecialWeapon>((*items)[ALLY_WEAPON])
                            : nullptr;
    if (!weapon) {
        CORE_TRACE("item 11 is no special weapon: the ally keeps its own bays");
        return hull;
    }
    // Each bay gets a copy of its own, so no two bays share one weapon object. The hull passed in
    // is changed in place and returned.
    for (auto& bay : hull->specialWeapons) bay = qor::tools::Reflection::copyAs<definitions::item::ItemDefinition>(weapon);
    return hull;
}

CORE_FIELDS(ExtraLogic, quest1_initialized)

}  // namespace scenes
