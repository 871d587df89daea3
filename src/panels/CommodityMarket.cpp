/*
 * Trades commodities between the player and the dock of the scene being updated. Construction
 * gathers the goods on offer, then the price and stock tables, before the shop rows are built.
 * Each tick _update looks for a hit on a row's buy button and passes the row to buy or sell
 * according to the selling flag; both move money, cargo and stock together, looking up price and
 * stock by commodity name. The held counts are refreshed after the trades and before the base
 * update. Without a running player no trade happens.
 */
#include "panels/CommodityMarket.h"

#include <algorithm>
#include <cmath>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "dialog/PortView.h"
#include "docked/ShopItem.h"
#include "screens/Bar.h"
#include "objects/ExperienceCounter.h"
#include "qor/audio/GameSound.h"
#include "qor/Machine.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/plugins/EntityButton.h"
#include "qor/tools/Reflection.h"

namespace panels {

using definitions::commodity::CommodityDefinition;

namespace {

constexpr double CARGO_BAR_X = 575;
constexpr double CARGO_BAR_Y = 132;
constexpr double DIVIDER_Y = 95;

std::shared_ptr<CommodityDefinition> commodityOf(const PanelBase::Row& row) {
    return row ? row->tag.as<CommodityDefinition>() : nullptr;
}

// A commodity missing from the table reads as 0, the same as one listed at 0, and so does a null
// table.
int entry(const std::shared_ptr<core::DynMap>& table, const std::string& name) {
    return table && table->exists(name) ? table->get(name).asInt() : 0;
}

}  // namespace

std::shared_ptr<CommodityMarket> CommodityMarket::create() {
    auto market = std::make_shared<CommodityMarket>();
    market->construct();
    return market;
}

void CommodityMarket::construct() {
    // Looked up once and kept. Without a dock the goods list stays empty and both tables are empty
    // maps, so price and stock lookups give 0.
    dock = dialog::PortView::installed().dock(qor::Machine::currentlyUpdatingScene);
    sellMultiple = 1;
    PanelBase::construct();
    typeName = "Market";
    scrollAreaStart = windowOffsetY + 40;
    constructShopFraming("Cargo");
    scrollAreaStart += 14 + 2;
    buildSellingList();
    prices = dock ? dock->getCommodityPrices(panicEvent) : std::make_shared<core::DynMap>();
    available = dock ? dock->getCommodityAvailable() : std::make_shared<core::DynMap>();
    scrollAreaStart += 40;
    constructShop();

    cargoDisplay = screens::Bar::create("hslider-big-backing.png", "hslider-big-front.png", "gui5");
    cargoDisplay->position->x = CARGO_BAR_X;
    cargoDisplay->position->y = windowOffsetY + CARGO_BAR_Y;
    addChild(cargoDisplay);
    cargoDisplay->setTag("Cargo Space");
    cargoDisplay->setInnerTag("0/100");
    updateCargoBar();
    for (const auto& tab : {buyMode, sellMode})
        if (tab) tab->position->y = scrollAreaStart - tab->getHeight() / 2 + 7;
    getHelper()->loopSound("ambient-commodities.mp3");
    createHorizontalDivider(DIVIDER_Y);
}

void CommodityMarket::buildSellingList() {
    sellingList.clear();
    if (!dock) return;
    const auto offered = dock->getCommoditySellingList(panicEvent);
    if (!offered) return;
    const auto player = base::WorldData::runningPlayer();
    // One quest that blocks the good is enough to keep it off the list; with no player nothing is
    // blocked.
    const auto blocked = [&](const CommodityDefinition& c) {
        if (!player) return false;
        return std::any_of(player->quests.begin(), player->quests.end(), [&](const auto& quest) {
            return quest && quest->blockCommodity(c);
        });
    };
    for (const auto& value : *offered)
        if (auto c = value.as<CommodityDefinition>(); c && !blocked(*c)) sellingList.push_back(c);
}

int CommodityMarket::getPrice(const Tradeable& t) const { return t ? entry(prices, t->getName()) : 0; }

void CommodityMarket::setPrice(const Tradeable& t, int price) {
    if (t && prices) prices->set(t->getName(), core::Dynamic(price));
}

int CommodityMarket::getAvailable(const Tradeable& t) const { return t ? entry(available, t->getName()) : 0; }

void CommodityMarket::setAvailable(const Tradeable& t, int n) {
    if (t && available) available->set(t->getName(), core::Dynamic(n));
}

// Gives what the player can sell, namely his own cargo; the sellingList field holds what the dock
// offers instead.
PanelBase::TradeableList CommodityMarket::getSellingList() {
    TradeableList list;
    if (const auto player = base::WorldData::runningPlayer())
        for (const auto& c : player->commodities) list.push_back(c);
    return list;
}

void CommodityMarket::constructShop() {
    PanelBase::constructShop();
    scrollingExtent += 20;
    for (const auto& row : shopItems)
        row->walkHierachy([this](const Ptr& e) { setViewport(*e); });
}

int CommodityMarket::experienceForProfit(int profit) {
    // A loss earns nothing, and the test also keeps a negative base from std::pow, which gives NaN
    // for a fractional exponent.
    if (profit <= 0) return 0;
    return static_cast<int>(std::pow(2.0 * profit, XP_EXPONENT));
}

void CommodityMarket::updateCargoBar() {
    const auto player = base::WorldData::runningPlayer();
    if (!player || !cargoDisplay) return;
    const int cargo = player->getCargo();
    const int space = player->getCargoSpace();
    cargoDisplay->setInnerTag(std::to_string(cargo) + "/" + std::to_string(space));
    // A hold of no size shows empty, or full when something is carried anyway.
    cargoDisplay->setProgress(space > 0 ? static_cast<double>(cargo) / space : (cargo > 0 ? 1 : 0));
}

void CommodityMarket::_update() {
    if (buyMode && buyMode->button) buyMode->button->selected = !selling;
    if (sellMode && sellMode->button) sellMode->button->selected = selling;
    updateCargoBar();
    for (std::size_t k = 0; k < shopItems.size(); ++k) {
        // A copy of the pointer, not a reference: sell may erase this element from shopItems, and
        // the row must outlive that.
        const auto row = shopItems[k];
        if (!row->buy || !row->buy->getHelper()->mHit()) continue;
        if (!selling) {
            buy(row);
            continue;
        }
        // A sale may take its row out of the list, and a caught one ends the trading for
        // this tick: the other rows wait for the next.
        sell(row);
        break;
    }
    if (const auto player = base::WorldData::runningPlayer())
        for (const auto& row : shopItems)
            if (const auto c = commodityOf(row)) row->youHave = player->commodityCount(c->getName());
    PanelBase::_update();
}

void CommodityMarket::sell(const Row& row) {
    const auto player = base::WorldData::runningPlayer();
    const auto c = commodityOf(row);
    const int n = row->amount;
    // Selling nothing is no sale: no patrol, no plague record, no sound.
    if (!player || !c || n <= 0) return;
    // The chance is drawn only for illegal or infected goods, since the && stops at the first
    // test. Being caught returns before this method changes cargo, money or stock.
    if ((c->isIllegal() || c->isInfected()) && core::PlainRandom::next() < CAUGHT_CHANCE) {
        core::Registry::make("chance.ChancePanelIllegalTrading");
        return;
    }
    if (c->isInfected() && dock) player->addPlagueRecord(dock, c->shortName, false, true);
    const int price = getPrice(c);
    // The price and the cost are both read before the removal, so the profit does not depend on
    // what removeCommodity does to the lot.
    const int paid = c->paidPrice;
    if (player->removeCommodity(c, n)) {
        setAvailable(c, getAvailable(c) + n);
        row->changeAmountDisplay(getAvailable(c));
        // Widened to 64 bits before the multiplication, so a large price times a large count does
        // not overflow int.
        player->changeMoney(std::int64_t{price} * n);
        qor::audio::GameSound::playSound("sell.mp3");
        // Ten units sold at 50 and bought at 35 give 10 * 15 = 150. A loss comes out negative: it
        // lowers tradingProfit and earns no experience.
        const int profit = static_cast<int>(static_cast<double>(n) * (price - paid));
        player->tradingProfit += profit;
        player->lootTraded += n;
        if (const int xp = experienceForProfit(profit); xp > 0) {
            const auto counter = objects::ExperienceCounter::create(xp);
            counter->position->x = row->position->x;
            counter->position->y = row->position->y;
        }
    }
    row->youHave = player->commodityCount(c->getName());
    // Selling the last unit takes the row out of both the list and the panel.
    if (row->youHave == 0) {
        shopItems.erase(std::remove(shopItems.begin(), shopItems.end(), row), shopItems.end());
        row->remove();
    }
}

void CommodityMarket::buy(const Row& row) {
    const auto player = base::WorldData::runningPlayer();
    const auto c = commodityOf(row);
    const int n = row->amount;
    if (!player || !c || n <= 0) return;
    // The two flags are the reverse of those in sell: true, false goes with a purchase and false,
    // true with a sale.
    if (c->isInfected() && dock) player->addPlagueRecord(dock, c->shortName, true, false);
    setAvailable(c, getAvailable(c) - n);
    row->changeAmountDisplay(getAvailable(c));
    qor::audio::GameSound::playSound("buy.mp3");
    const int price = getPrice(c);
    // The lot is a copy, so that setting its amount and paid price leaves the market's own
    // commodity alone. Four units at 25 make a lot of 4 with paidPrice 25, for 100 in all;
    // paidPrice is what sell measures profit against.
    auto lot = qor::tools::Reflection::copyAs(c);
    lot->amount = n;
    lot->paidPrice = price;
    player->changeMoney(-std::int64_t{price} * n);
    player->addCommodity(lot);
    // The lot is bought: the spinner starts again from nothing, so that a second click on Buy
    // buys nothing more until the player asks for it.
    row->amount = 0;
}

CORE_REGISTER(CommodityMarket) { CORE_ADD_FIELDS(CommodityMarket, available, prices, cargoDisplay) }

}  // namespace panels
