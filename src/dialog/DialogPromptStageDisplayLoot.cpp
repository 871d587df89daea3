#include "dialog/DialogPromptStageDisplayLoot.h"

#include "definitions/TradeableDefinition.h"
#include "dialog/DialogPromptLootNotify.h"
#include "qor/tools/HumanReadable.h"

namespace dialog {

std::shared_ptr<DialogPromptStageDisplayLoot> DialogPromptStageDisplayLoot::create(
    const std::shared_ptr<DialogPromptCharacterTalk>& item) {
    auto display = std::make_shared<DialogPromptStageDisplayLoot>();
    display->construct(item);
    return display;
}

void DialogPromptStageDisplayLoot::setup(const std::shared_ptr<DialogPromptCharacterTalk>& item) {
    setupBasics(false);
    setupName(item->title, item->titleIcon);
    const auto loot = std::dynamic_pointer_cast<DialogPromptLootNotify>(item);
    if (!loot) return;
    lines.clear();
    for (const auto& good : loot->rewardItems)
        lines.push_back(good ? good->getName()
                             : "Credits $" + qor::tools::HumanReadable::formatInteger(loot->rewardCash));
    bool indent = false;
    for (const auto& line : lines) addLine(line, false, indent);
}

CORE_REGISTER(DialogPromptStageDisplayLoot) {}

}  // namespace dialog
