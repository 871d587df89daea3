/*
 * Fills a prompt with one stage: the loot for the character's ship level and an OK button.
 */
#include "gui/LootNotify.h"

#include "definitions/character/CharacterDefinition.h"

namespace gui {

std::shared_ptr<LootNotify> LootNotify::create() {
    auto prompt = std::make_shared<LootNotify>();
    prompt->construct();
    return prompt;
}

void LootNotify::construct() {
    DialogPrompt::construct();
    title = "Loot Collected";
}

void LootNotify::_init() {
    createStage();
    // Without a character, level 0 is passed on.
    addLootNotify(character ? character->targetShipLevel : 0);
    addOption("OK");
    setStage(current);
}

CORE_REGISTER(LootNotify) {}

}  // namespace gui
