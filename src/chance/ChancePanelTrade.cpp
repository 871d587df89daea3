/*
 * Draws a tradeable suited to the player's level, puts a random price on it and hands it over if
 * the player accepts. construct settles item and price, which text, canAccept and _otherHit then
 * read. The same canAccept test disables the accept button during updates and guards the purchase
 * itself.
 */
#include "chance/ChancePanelTrade.h"

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "core/Text.h"
#include "definitions/Quotes.h"
#include "definitions/TradeableDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "dialog/PromptMapView.h"
#include "dialog/PortView.h"
#include "qor/game/Scene.h"
#include "qor/tools/HumanReadable.h"

namespace chance {

std::shared_ptr<ChancePanelTrade> ChancePanelTrade::create() {
    auto panel = std::make_shared<ChancePanelTrade>();
    panel->construct();
    return panel;
}

void ChancePanelTrade::construct() {
    const auto p = base::WorldData::runningPlayer();
    // A player of level 4 gets a value of (4 + 1) * 10000 = 50000 to draw by; without a player the
    // level counts as 0, giving 10000.
    item = definitions::TradeableDefinition::getTradeable(((p ? p->level : 0) + 1) * VALUE_PER_LEVEL);
    price = item ? item->getTotalPrice() : 0;
    // About four offers in five cost 50 to 90 percent of the worth, the others 100 to 200 percent.
    // For goods worth 1000, a second draw of 0.5 gives 700 in the first case and 1500 in the
    // other.
    if (core::PlainRandom::next() < 0.8)
        price = static_cast<int>(price * (0.5 + 0.4 * core::PlainRandom::next()));
    else
        price = static_cast<int>(price * (1 + core::PlainRandom::next()));
    if (auto lot = std::dynamic_pointer_cast<definitions::commodity::CommodityDefinition>(item))
        if (lot->amount != 0) lot->paidPrice = price / lot->amount;
    ChancePanelBase::construct();
    showItemLine(item, *this, ITEM_LINE_Y);
}

std::string ChancePanelTrade::text() {
    const auto scene = getScene();
    std::string key = "galaxy";
    if (!dialog::PromptMapView::installed().isMap(scene)) {
        const auto dock = dialog::PortView::installed().dock(scene);
        key = dock && dock->dead ? "dead" : "docked";
    }
    std::string t = definitions::Quotes::getSingleton()->get("trade", key);
    t = core::replaceAll(t, "<COST>", qor::tools::HumanReadable::formatMoney(price));
    return core::replaceAll(t, "<COMMODITY>", "some goods");
}

bool ChancePanelTrade::canAccept() const {
    const auto p = base::WorldData::runningPlayer();
    if (!p || !item || p->money < price) return false;
    const auto lot = std::dynamic_pointer_cast<definitions::commodity::CommodityDefinition>(item);
    // An item needs only the money, while a lot must fit whole: 30 units are refused when 29 are
    // free.
    return !lot || p->getFreeCargoSpace() >= lot->amount;
}

void ChancePanelTrade::_update() {
    ChancePanelBase::_update();
    if (other && !canAccept()) other->disableOption();
}

void ChancePanelTrade::_otherHit() {
    const auto p = base::WorldData::runningPlayer();
    // Must be tested before the goods are added, since that changes the free space it measures.
    if (!canAccept()) return;
    if (auto owned = std::dynamic_pointer_cast<definitions::item::ItemDefinition>(item))
        p->addItem(owned);
    else if (auto lot = std::dynamic_pointer_cast<definitions::commodity::CommodityDefinition>(item))
        p->addCommodity(lot);
    p->changeMoney(-std::int64_t{price});
}

CORE_FIELDS(ChancePanelTrade, price, item)

}  // namespace chance
