#include "definitions/quest/QuestStageGetCommodity.h"

#include "definitions/GameWorld.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/quest/QuestScenes.h"

namespace definitions::quest {

void QuestStageGetCommodity::init() {
    if (running().inPort()) initialDock = dockNumber();
}

void QuestStageGetCommodity::update(QuestDefinition&) {
    const auto player = GameWorld::currentPlayer();
    if (!player) return;
    const auto names = split(commodity);
    const auto amounts = split(amount);
    // What each name asks for and the cargo lot that holds it; an amount that is missing or
    // not a whole number is never met.
    std::vector<std::pair<character::CharacterDefinition::CommodityPtr, int>> lots;
    for (std::size_t i = 0; i < names.size(); ++i) {
        int wanted = 0;
        if (i >= amounts.size() || !parseWhole(amounts[i], wanted)) return;
        for (const auto& lot : player->commodities)
            if (lot && lot->shortName == names[i] && wanted <= lot->amount) lots.emplace_back(lot, wanted);
    }
    if (lots.size() != names.size()) return;
    for (const auto& [lot, wanted] : lots) player->removeCommodity(lot, wanted);
    done = true;
}

CORE_REGISTER(QuestStageGetCommodity) {
    CORE_ADD_FIELDS(QuestStageGetCommodity, commodity, amount, initialDock)
    b.save({"barText", "commodity", "amount", "startDialog", "endDialog", "description", "payment"});
}

}  // namespace definitions::quest
