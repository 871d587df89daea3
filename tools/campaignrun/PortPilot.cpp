#include "PortPilot.h"

#include <algorithm>

#include "Goal.h"
#include "definitions/TradeableDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/quest/BarPerson.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "docked/ShopItem.h"
#include "docked/TradeLocation.h"
#include "panels/BarItem.h"
#include "panels/BarPanel.h"
#include "panels/CommodityMarket.h"
#include "qor/Key.h"
#include "scenes/DockedScene.h"

namespace campaign {

using Kind = Errand::Kind;

namespace {

constexpr int MONEY_KEPT = 400;  // not spent on goods: repairs, dues and bribes
constexpr int MARKET_CLICKS = 80;  // clicks in one visit to the market
constexpr int TAB_TRIES = 6;       // clicks to open a tab before the visit passes it by
constexpr int REPAIR_TICKS = 130;  // the port's repair comes after its first second
constexpr int POD_WAIT = 2500;     // ticks in orbit for the pods of a scan or a mining run

// Units of a good in the hold, by its short name.
int held(const definitions::character::PlayerDefinition& player, const std::string& shortName) {
    int units = 0;
    for (const auto& lot : player.commodities)
        if (lot && lot->getShortName() == shortName) units += lot->amount;
    return units;
}

}  // namespace

void PortPilot::begin(const std::shared_ptr<scenes::DockedScene>& port) {
    visit_ = Visit{};
    visit_.scene = port;
    visit_.dock = port->definition ? port->definition->number : -1;
    ++deck_.portVisits;
    deck_.lastPort = visit_.dock;
    std::set<std::string> services;
    for (const auto& place : Screen::all<docked::TradeLocation>()) services.insert(place->type);
    trader_.sawServices(visit_.dock, services);
    outfitter_.begin();
    deck_.log("in port at " + std::to_string(visit_.dock) + (port->definition ? " " + port->definition->name : ""));
}

bool PortPilot::act() {
    const auto port = std::dynamic_pointer_cast<scenes::DockedScene>(Screen::scene());
    if (!port || !Screen::settled()) return false;
    if (visit_.scene.lock() != port) begin(port);
    const auto* player = Deck::player();
    if (!player) return false;
    const Errand e = Goal::current(*player);
    if (podsOut(e, *port)) return true;
    if (!visit_.bar && wantsBar(e)) return visitBar(e);
    visit_.bar = true;
    if (!visit_.market && trader_.hasService(visit_.dock, "commodities")) return visitMarket(e);
    visit_.market = true;
    if (!visit_.outfit) {
        if (outfitter_.act(visit_.dock, trader_)) return true;
        visit_.outfit = true;
    }
    return takeOff();
}

// Scanning or mining here: the ship waits in orbit while the pods are out and come back.
bool PortPilot::podsOut(const Errand& e, const scenes::DockedScene& port) {
    if (e.kind != Kind::Search && e.kind != Kind::Mine) return false;
    if (std::find(e.docks.begin(), e.docks.end(), visit_.dock) == e.docks.end()) return false;
    if (port.ticks > POD_WAIT) return false;
    deck_.hands.pause(deck_.tick, 50);
    return true;
}

bool PortPilot::wantsBar(const Errand& e) const {
    if (!trader_.hasService(visit_.dock, "bar")) return false;
    const bool here = std::find(e.docks.begin(), e.docks.end(), visit_.dock) != e.docks.end();
    if (here && (e.kind == Kind::Talk || e.kind == Kind::Bar || e.kind == Kind::Return)) return true;
    if (!deck_.sideQuests) return false;
    const auto* player = Deck::player();
    return !Deck::onAJob(*player) && !definitions::quest::QuestDefinition::getQuestsForPlanet(visit_.dock).empty();
}

// A tab opened over whatever panel stands there (closed first); one that will not open after a
// few tries is passed by for this visit (`done`).
bool PortPilot::openTab(const char* tab, int& steps, bool& done) {
    if (Hud::openPanel()) return hud_.close();
    if (++steps > TAB_TRIES) {
        done = true;
        return false;
    }
    return hud_.openTab(tab);
}

bool PortPilot::visitBar(const Errand& e) {
    const auto bar = Hud::open<panels::BarPanel>();
    if (!bar) return openTab("Bar", visit_.barSteps, visit_.bar);
    for (const auto& row : bar->allBarItems) {
        if (!row || !row->bp || !row->drinkButton || row->drinkButton->isHidden()) continue;
        const std::string label = Screen::labelOf(*row->drinkButton);
        const bool named = std::find(e.people.begin(), e.people.end(), row->bp->name) != e.people.end();
        const bool wanted = (label == "Talk" && named && row->bp->questStage) || label == "Done!" ||
                            (deck_.sideQuests && (label == "Mission Info" || label == "Accept"));
        if (wanted && clickRow(row->drinkButton)) return true;
    }
    visit_.bar = true;
    return hud_.close();
}

bool PortPilot::visitMarket(const Errand& e) {
    const auto market = Hud::open<panels::CommodityMarket>();
    if (!market) return openTab("Market", visit_.marketSteps, visit_.market);
    trader_.learn(visit_.dock, *market);
    // A row whose amount a click does not move (too dear for the purse) would be clicked
    // for ever: a visit makes a trip's worth of clicks at most.
    if (++visit_.marketClicks <= MARKET_CLICKS && (sell() || buy(e))) return true;
    if (market->selling) {
        // Back to the Buy tab before leaving, so the next visit reads its stock.
        if (const auto t = Screen::aim(market->buyMode)) {
            deck_.click(*t, 20);
            return true;
        }
    }
    visit_.market = true;
    return hud_.close();
}

bool PortPilot::sell() {
    const auto market = Hud::open<panels::CommodityMarket>();
    const auto* player = Deck::player();
    const Errand e = Goal::current(*player);
    const auto needed = [&](const std::string& shortName) {
        return std::any_of(e.goods.begin(), e.goods.end(), [&](const auto& g) { return g.first == shortName; });
    };
    // Goods the errand wants are sold here: everything else makes room for them.
    int room = player->getCargoSpace() - player->getCargo(), wanted = 0;
    for (const auto& [shortName, units] : e.goods)
        wanted += std::max(0, units - held(*player, shortName));
    const bool clearHold = wanted > room;
    const auto sells = [&](const definitions::commodity::CommodityDefinition& lot) {
        return !needed(lot.getShortName()) && (clearHold || trader_.sellHere(visit_.dock, lot.getName(), lot.paidPrice));
    };
    bool any = false;
    for (const auto& lot : player->commodities)
        if (lot && sells(*lot)) any = true;
    if (!any) return false;
    if (!market->selling) {
        if (const auto t = Screen::aim(market->sellMode)) {
            deck_.click(*t, 20);
            return true;
        }
        return false;
    }
    for (const auto& row : market->shopItems) {
        const auto lot = row->tag.as<definitions::TradeableDefinition>();
        if (!lot || needed(lot->getShortName())) continue;
        const auto c = std::dynamic_pointer_cast<definitions::commodity::CommodityDefinition>(lot);
        if (!c || !sells(*c)) continue;
        if (row->amountMax && row->amount < row->youHave && clickRow(row->amountMax)) return true;
        if (row->buy && clickRow(row->buy)) return true;
    }
    return false;
}

bool PortPilot::buy(const Errand& e) {
    const auto market = Hud::open<panels::CommodityMarket>();
    auto* player = Deck::player();
    if (player->getCargo() >= player->getCargoSpace() || player->money <= MONEY_KEPT) return false;
    std::vector<std::string> wanted;
    for (const auto& [shortName, units] : e.goods)
        if (held(*player, shortName) < units) wanted.push_back(shortName);
    const auto buys = trader_.buysHere(visit_.dock);
    if (wanted.empty() && buys.empty()) return false;
    if (market->selling) {
        if (const auto t = Screen::aim(market->buyMode)) {
            deck_.click(*t, 20);
            return true;
        }
        return false;
    }
    if (deck_.trace) {
        std::string rows;
        for (const auto& row : market->shopItems)
            if (const auto c = row->tag.as<definitions::commodity::CommodityDefinition>())
                rows += " " + c->getShortName() + "x" + std::to_string(market->getAvailable(row->tag.as<definitions::TradeableDefinition>())) + (Screen::aim(row->buy) ? "" : "(hidden)");
        std::string w;
        for (const auto& x : wanted) w += " " + x;
        deck_.log("market rows:" + rows + "; wanted:" + w + "; cargo " + std::to_string(player->getCargo()) + "/" + std::to_string(player->getCargoSpace()));
    }
    // What the errand wants first, unit by unit to what it asks; bargains only while the
    // errand wants nothing of the hold.
    for (const auto& row : market->shopItems) {
        const auto c = row->tag.as<definitions::commodity::CommodityDefinition>();
        if (!c || market->getAvailable(row->tag.as<definitions::TradeableDefinition>()) <= 0) continue;
        if (std::find(wanted.begin(), wanted.end(), c->getShortName()) == wanted.end()) continue;
        int missing = 0;
        for (const auto& [shortName, units] : e.goods)
            if (shortName == c->getShortName()) missing = units - held(*player, shortName);
        const int most = std::min(missing, row->amountLimit());
        if (row->amount < most && row->amountUp && clickRow(row->amountUp)) return true;
        if (row->amount > 0 && row->buy && clickRow(row->buy)) {
            trader_.bought(visit_.dock, c->getName());
            return true;
        }
    }
    if (!wanted.empty()) return false;
    for (const auto& row : market->shopItems) {
        const auto c = row->tag.as<definitions::commodity::CommodityDefinition>();
        if (!c || buys.empty() || buys.front().name != c->getName()) continue;
        if (market->getAvailable(row->tag.as<definitions::TradeableDefinition>()) <= 0) continue;
        if (row->amount <= 0 && row->amountMax && clickRow(row->amountMax)) return true;
        if (row->amount > 0 && row->buy && clickRow(row->buy)) {
            trader_.bought(visit_.dock, c->getName());
            return true;
        }
    }
    return false;
}

bool PortPilot::clickRow(const std::shared_ptr<qor::game::Entity>& button) {
    if (const auto t = Screen::aim(button)) {
        deck_.click(*t, 12);
        return true;
    }
    return false;
}

bool PortPilot::takeOff() {
    if (Hud::openPanel()) return hud_.close();
    // The port mends a damaged hull a second after landing: the captain waits for it.
    const auto* player = Deck::player();
    const auto port = visit_.scene.lock();
    if (player && !player->ships.empty() && player->ships.front() && port && port->ticks < REPAIR_TICKS &&
        player->ships.front()->health < player->ships.front()->totalHealth) {
        deck_.hands.pause(deck_.tick, REPAIR_TICKS - port->ticks);
        return true;
    }
    deck_.log("take off from " + std::to_string(visit_.dock));
    deck_.hands.key(deck_.tick, qor::Key::ESCAPE);
    deck_.hands.pause(deck_.tick, 100);
    return true;
}

}  // namespace campaign
