/*
 * Shows the message for a lost battle and applies the loss when the prompt goes away. The flags
 * choose the texts in _init and the outcome in _remove: either a return to the menu with the saved
 * profiles, or a new hull for the player.
 */
#include "gui/GameOver.h"

#include "base/WorldData.h"
#include "core/Trace.h"
#include "definitions/Quotes.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "gui/QuitToMenu.h"
#include "base/SavedData.h"
#include "qor/resource/Resources.h"

namespace gui {

using definitions::ship::ShipDefinition;

std::shared_ptr<GameOver> GameOver::create() {
    auto prompt = std::make_shared<GameOver>();
    prompt->construct();
    return prompt;
}

void GameOver::_init() {
    // The main story wins when both flags are set. The choice is made once, so the flags must be
    // set before this runs.
    context = mainQuest ? "gameover" : questLost ? "questlost" : "battlelost";
    const auto quotes = definitions::Quotes::getSingleton();
    title = quotes->get(context, "heading");
    titleIcon = qor::resource::Resources::getImage("dialog-" + context + ".png");
    setup(quotes->get(context, ""), {"OK"});
}

void GameOver::_remove() {
    // The loss hangs on removal rather than on the button, so it applies however the prompt is
    // closed.
    if (mainQuest) backToMenu();
    else loseShipAndCargo();
    DialogPrompt::_remove();
}

std::shared_ptr<ShipDefinition> GameOver::escapePodTemplate() {
    if (auto pod = ShipDefinition::getTemplate(ShipDefinition::ESCAPE_POD)) return pod;
    CORE_TRACE("No ship template at the escape pod's place; the player gets another hull");
    if (ShipDefinition::allDefinitions)
        for (const auto& t : *ShipDefinition::allDefinitions)
            if (std::dynamic_pointer_cast<definitions::ship::ShipDefinitionEscape>(t)) return t;
    return ShipDefinition::getTemplate(0);
}

void GameOver::loseShipAndCargo() {
    const auto world = base::WorldData::getSingleton();
    const auto player = world ? world->player : nullptr;
    if (!player) return;
    player->clearCommodities();
    const auto pod = escapePodTemplate();
    player->ships.clear();
    // The player gets a copy, leaving the shared template untouched. If no template exists, the
    // fleet stays empty.
    if (pod) player->ships.push_back(pod->copyForNewShip());
}

void GameOver::backToMenu() {
    const bool readable = saveReadable();
    if (!readable) CORE_TRACE("save.dat cannot be read back: the profiles in memory are kept");
    // The callback captures only the flag by value, so it does not need this prompt to be alive
    // when it runs.
    QuitToMenu::popToMainMenu([readable] {
        if (!readable) return;
        if (const auto saved = base::SavedData::getSingleton()) saved->load();
    });
}

bool GameOver::saveReadable() { return base::SavedData::fileReadsWhole(); }

CORE_FIELDS(GameOver, questBattle, mainQuest, questLost, context)

}  // namespace gui
