/*
 * Applies the penalties while the notice is constructed, so they hold whichever button is pressed
 * later. The hunter is drawn at the same time and kept in character for the fight. Fighting swaps
 * the port scene for a battle, and fleeing starts the take-off.
 */
#include "chance/ChancePanelIllegalTrading.h"

#include "base/GalaxyCharacters.h"
#include "base/WorldData.h"
#include "chance/ChancePanelBase.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "dialog/PromptBattleView.h"
#include "dialog/PanelView.h"
#include "dialog/PortView.h"
#include "qor/Machine.h"
#include "qor/game/Scene.h"

namespace chance {

std::shared_ptr<ChancePanelIllegalTrading> ChancePanelIllegalTrading::create() {
    auto panel = std::make_shared<ChancePanelIllegalTrading>();
    panel->construct();
    return panel;
}

void ChancePanelIllegalTrading::construct() {
    Notify::construct();
    const auto scene = getScene();
    dialog::PanelView::installed().closeTab(scene);
    using definitions::factions::FactionDefinition;
    const int level = ChancePanelBase::encounterLevel(FactionDefinition::FACTION_BOUNTY_HUNTERS);
    character = base::GalaxyCharacters::getSingleton()->getCharacter(FactionDefinition::FACTION_BOUNTY_HUNTERS, level);
    const auto world = base::WorldData::getSingleton();
    const auto player = world ? world->player : nullptr;
    // The opponent is already chosen here; without a player just the wanted level and the hostile
    // port are skipped.
    if (!player) return;
    player->modifyWantedLevel(WANTED_RISE);
    if (const auto dock = dialog::PortView::installed().dock(scene)) player->addAggressivePlanet(dock);
}

void ChancePanelIllegalTrading::_okHit() {
    const auto scene = getScene();
    // The machine is fetched before the pop, because a scene taken off the stack may no longer
    // lead to it.
    const auto machine = scene ? scene->machine.lock() : nullptr;
    // Over a port the battle takes the port's place; over another scene it is pushed on top.
    if (dialog::PortView::installed().isPort(scene)) scene->popScene();
    const auto& battles = dialog::PromptBattleView::installed();
    const auto battle = battles.makeBattle();
    battles.setEnemy(battle, character);
    if (machine) machine->pushScene(battle);
}

void ChancePanelIllegalTrading::_otherHit() {
    const auto& port = dialog::PortView::installed();
    const auto scene = getScene();
    // A take-off that is already running is not started a second time.
    if (port.isPort(scene) && !port.takingOff(scene)) port.startTakeOff(scene);
}

CORE_REGISTER(ChancePanelIllegalTrading) {}

}  // namespace chance
