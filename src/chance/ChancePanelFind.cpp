/*
 * Gives the player a find when the notice initialises, without waiting for a button. An item
 * passed at creation is used as it is; otherwise _init draws one by the player's level, then
 * stores and shows it. The wording depends on whether the scene is a port.
 */
#include "chance/ChancePanelFind.h"

#include "base/WorldData.h"
#include "definitions/Quotes.h"
#include "definitions/TradeableDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "dialog/DialogPromptStageDisplay.h"
#include "dialog/DialogPromptStageDisplayTalk.h"
#include "dialog/PortView.h"
#include "qor/Machine.h"
#include "qor/game/Scene.h"

namespace chance {

std::shared_ptr<ChancePanelFind> ChancePanelFind::create(const std::shared_ptr<definitions::TradeableDefinition>& found) {
    auto panel = std::make_shared<ChancePanelFind>();
    panel->construct(found);
    return panel;
}

void ChancePanelFind::construct(const std::shared_ptr<definitions::TradeableDefinition>& found) {
    item = found;
    ChancePanelBase::construct();
}

bool ChancePanelFind::onPlanet() {
    // While the notice has no scene of its own, the one being updated stands in for it.
    const auto scene = getScene() ? getScene() : qor::Machine::currentlyUpdatingScene;
    return dialog::PortView::installed().isPort(scene);
}

std::string ChancePanelFind::getTitle() {
    return definitions::Quotes::getSingleton()->get("itemfound", onPlanet() ? "deadtitle" : "spacetitle");
}

std::string ChancePanelFind::text() {
    return definitions::Quotes::getSingleton()->get("itemfound", onPlanet() ? "dead" : "space");
}

void ChancePanelFind::_init() {
    ChancePanelBase::_init();
    const auto world = base::WorldData::getSingleton();
    const auto player = world ? world->player : nullptr;
    // A player of level 3 asks for 3 * 500 = 1500; at level 0, or with no player, the value is 0.
    if (!item) item = definitions::TradeableDefinition::getTradeable((player ? player->level : 0) * VALUE_PER_LEVEL);
    if (player && item) {
        // The type picks the store, since items and commodities are kept by different calls.
        if (auto owned = std::dynamic_pointer_cast<definitions::item::ItemDefinition>(item))
            player->addItem(owned);
        else if (auto lot = std::dynamic_pointer_cast<definitions::commodity::CommodityDefinition>(item))
            player->addCommodity(lot);
    }
    if (display && !display->talkDisplay.empty()) showItemLine(item, *display->talkDisplay[0], 20, true);
    sting(true);
}

CORE_FIELDS(ChancePanelFind, item)

}  // namespace chance
