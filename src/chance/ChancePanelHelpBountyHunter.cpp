/*
 * Offers the player a side fight on behalf of a hunter. Accepting first books the free pass, then
 * has the installed battle view make a scene with a trader as the enemy, and pushes it on the
 * machine that runs the notice's scene.
 */
#include "chance/ChancePanelHelpBountyHunter.h"

#include "base/GalaxyCharacters.h"
#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "dialog/PromptBattleView.h"
#include "qor/Machine.h"
#include "qor/game/Scene.h"
#include "qor/tools/Random.h"

namespace chance {

std::shared_ptr<ChancePanelHelpBountyHunter> ChancePanelHelpBountyHunter::create() {
    auto panel = std::make_shared<ChancePanelHelpBountyHunter>();
    panel->construct();
    return panel;
}

std::string ChancePanelHelpBountyHunter::getPortraitName() const {
    static const char* const faces[] = {"portrait0013.png", "portrait0016.png", "portrait0040.png"};
    // Both ends of the range count, so 0 to 2 covers the three names; a longer or shorter list
    // needs a new upper bound.
    return faces[qor::tools::Random::randInt(0, 2)];
}

std::string ChancePanelHelpBountyHunter::text() {
    return "Hi there, feel like doing your bit for law and order round these parts? I'm a Hunter on contract; "
           "I'd like you to take town a target's ship for me. You'll get all the loot you can keep and hey, it "
           "never hurts to make a Hunter happy.";
}

void ChancePanelHelpBountyHunter::_okHit() {
    using definitions::factions::FactionDefinition;
    const auto world = base::WorldData::getSingleton();
    // The pass is granted on accepting and does not wait for the outcome of the fight.
    if (world && world->player) world->player->bountyHunterFreePasses += 1;
    // The target's level is that of the pirates here, though the target is a trader.
    const int level = encounterLevel(FactionDefinition::FACTION_PIRATES);
    // Enemy and context are set before the push, so the battle is complete when it reaches the
    // scene stack.
    const auto& battles = dialog::PromptBattleView::installed();
    const auto battle = battles.makeBattle();
    battles.setEnemy(battle, base::GalaxyCharacters::getSingleton()->getCharacter(FactionDefinition::FACTION_TRADERS, level));
    battles.setContext(battle, "attacking");
    const auto scene = getScene();
    // The scene holds its machine weakly, so it has to be locked first; if it is gone, no battle
    // is pushed.
    if (const auto machine = scene ? scene->machine.lock() : nullptr) machine->pushScene(battle);
}

CORE_REGISTER(ChancePanelHelpBountyHunter) {}

}  // namespace chance
