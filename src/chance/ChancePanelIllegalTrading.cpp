#include "chance/ChancePanelIllegalTrading.h"

#include "base/GalaxyCharacters.h"
#include "base/WorldData.h"
#include "chance/ChancePanelBase.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "gui/PlayerUserInterface.h"
#include "qor/Machine.h"
#include "scenes/BattleScene.h"
#include "scenes/DockedScene.h"

namespace chance {

std::shared_ptr<ChancePanelIllegalTrading> ChancePanelIllegalTrading::create() {
    auto panel = std::make_shared<ChancePanelIllegalTrading>();
    panel->construct();
    return panel;
}

void ChancePanelIllegalTrading::construct() {
    Notify::construct();
    const auto scene = getScene();
    // The docked, battle and galaxy scenes each keep their display under this name.
    if (scene)
        if (auto ui = core::getField(*scene, "playerUserInterface").as<gui::PlayerUserInterface>()) ui->clearActiveTab();
    using definitions::factions::FactionDefinition;
    const int level = ChancePanelBase::encounterLevel(FactionDefinition::FACTION_BOUNTY_HUNTERS);
    character = base::GalaxyCharacters::getSingleton()->getCharacter(FactionDefinition::FACTION_BOUNTY_HUNTERS, level);
    const auto world = base::WorldData::getSingleton();
    const auto player = world ? world->player : nullptr;
    if (!player) return;
    player->modifyWantedLevel(WANTED_RISE);
    if (const auto docked = std::dynamic_pointer_cast<scenes::DockedScene>(scene); docked && docked->definition)
        player->addAggressivePlanet(docked->definition);
}

void ChancePanelIllegalTrading::_okHit() {
    const auto scene = getScene();
    const auto machine = scene ? scene->machine.lock() : nullptr;
    if (std::dynamic_pointer_cast<scenes::DockedScene>(scene)) scene->popScene();
    auto battle = scenes::BattleScene::create();
    battle->enemy = character;
    if (machine) machine->pushScene(battle);
}

void ChancePanelIllegalTrading::_otherHit() {
    if (auto docked = std::dynamic_pointer_cast<scenes::DockedScene>(getScene()))
        if (docked->flyingOff == 0) docked->flyingOff = 1;
}

CORE_REGISTER(ChancePanelIllegalTrading) {}

}  // namespace chance
