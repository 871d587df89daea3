/*
 * Draws a lot at construction and stores it with the player right away. _getItem makes one random
 * candidate, and getItem repeats it until one suits the player's trade skill and value limit. If
 * none does, mined stays null and nothing is added.
 */
#include "chance/ChancePanelMiningSuccess.h"

#include "base/WorldData.h"
#include "definitions/Quotes.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "dialog/PortView.h"
#include "qor/Machine.h"
#include "qor/game/Scene.h"
#include "qor/tools/Random.h"
#include "qor/tools/Reflection.h"

namespace chance {

std::shared_ptr<ChancePanelMiningSuccess> ChancePanelMiningSuccess::create() {
    auto panel = std::make_shared<ChancePanelMiningSuccess>();
    panel->construct();
    return panel;
}

void ChancePanelMiningSuccess::construct() {
    ChancePanelBase::construct();
    // This runs on a finished object, not in a constructor, so a subclass's override of getItem is
    // honoured.
    mined = getItem();
    if (const auto p = base::WorldData::runningPlayer(); p && mined) p->addCommodity(mined);
    showItemLine(mined, *this, ITEM_LINE_Y);
    sting(true);
}

std::string ChancePanelMiningSuccess::text() {
    const bool planet = dialog::PortView::installed().isPort(getScene());
    return definitions::Quotes::getSingleton()->get("itemfound", planet ? "dead" : "space");
}

std::shared_ptr<definitions::commodity::CommodityDefinition> ChancePanelMiningSuccess::_getItem() {
    const auto& table = definitions::commodity::CommodityDefinition::allCommodities();
    if (table.empty()) return nullptr;
    const auto& pick = table[static_cast<std::size_t>(qor::tools::Random::randInt(0, static_cast<int>(table.size()) - 1))];
    // A lot of its own: the table's templates keep their amount.
    auto lot = qor::tools::Reflection::copyAs(pick);
    if (!lot) return nullptr;
    lot->amount = qor::tools::Random::randInt(1, 100);
    const auto p = base::WorldData::runningPlayer();
    const int space = p ? p->getFreeCargoSpace() : 0;
    // With 30 units free, a draw of 80 is cut to 30; without a player the amount becomes 0.
    if (space < lot->amount) lot->amount = space;
    return lot;
}

std::shared_ptr<definitions::commodity::CommodityDefinition> ChancePanelMiningSuccess::getItem() {
    const auto p = base::WorldData::runningPlayer();
    // The added 1 gives a level 0 player a limit of 1000; at level 2 it is 3000.
    const int limit = ((p ? p->level : 0) + 1) * VALUE_PER_LEVEL;
    const int skill = p ? p->tradeSkill() : 0;
    for (int draw = 0; draw < MOST_DRAWS; ++draw) {
        auto candidate = _getItem();
        // An empty table yields null on every draw, so the search stops at once.
        if (!candidate) return nullptr;
        // The price is judged after the cut to the free space, and a lot priced exactly at the
        // limit is refused.
        if (candidate->tradeLevel() <= skill && candidate->getTotalPrice() < limit) return candidate;
    }
    return nullptr;
}

CORE_FIELDS(ChancePanelMiningSuccess, mined)

}  // namespace chance
