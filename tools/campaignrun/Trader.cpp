#include "Trader.h"

#include <algorithm>

#include "definitions/commodity/CommodityDefinition.h"
#include "docked/ShopItem.h"
#include "definitions/TradeableDefinition.h"
#include "panels/CommodityMarket.h"

namespace campaign {

namespace {

constexpr double GOOD_BUY = 0.82;    // of the usual price: a cheap good worth carrying
constexpr double MIN_MARGIN = 0.12;  // the gain over the price a known buyer must offer
constexpr double SELL_GAIN = 1.04;   // a lot is sold for at least this much over its cost
constexpr std::size_t LOSS_AFTER_MARKETS = 4;

}  // namespace

void Trader::learn(int dock, const panels::CommodityMarket& market) {
    auto& prices = prices_[dock];
    auto& stock = stock_[dock];
    if (market.prices)
        for (const auto& [name, value] : *market.prices) prices[name] = value.asInt();
    // The stock of what the Buy tab lists; the tables hold goods the market does not offer.
    if (!market.selling) {
        stock.clear();
        for (const auto& row : market.shopItems)
            if (const auto t = row->tag.as<definitions::TradeableDefinition>()) stock[t->getName()] = market.getAvailable(t);
    }
    services_[dock].insert("commodities");
}

void Trader::sawServices(int dock, const std::set<std::string>& services) { services_[dock].insert(services.begin(), services.end()); }

bool Trader::hasService(int dock, const std::string& service) const {
    const auto it = services_.find(dock);
    return it != services_.end() && it->second.count(service);
}

int Trader::usualPrice(const std::string& name) const {
    for (const auto& c : definitions::commodity::CommodityDefinition::allCommodities())
        if (c && c->getName() == name) return c->price;
    return 0;
}

int Trader::priceAt(int dock, const std::string& name) const {
    const auto it = prices_.find(dock);
    if (it == prices_.end()) return 0;
    const auto p = it->second.find(name);
    return p == it->second.end() ? 0 : p->second;
}

std::pair<int, int> Trader::bestSale(const std::string& name, int except) const {
    std::pair<int, int> best{0, -1};
    for (const auto& [dock, prices] : prices_) {
        if (dock == except) continue;
        const auto p = prices.find(name);
        if (p != prices.end() && p->second > best.first) best = {p->second, dock};
    }
    return best;
}

bool Trader::sellHere(int dock, const std::string& name, int paid) const {
    const int here = priceAt(dock, name);
    if (here <= 0) return false;
    if (const auto b = boughtAt_.find(name); b != boughtAt_.end() && b->second == dock) return false;
    const auto [best, where] = bestSale(name, dock);
    // At a profit, unless a market seen elsewhere pays clearly more.
    if (here >= paid * SELL_GAIN) return where < 0 || best <= here * 1.25;
    // At a loss only where it is worth most of all the markets seen, once enough are seen:
    // the hold is wanted for better goods.
    return prices_.size() >= LOSS_AFTER_MARKETS && (where < 0 || best <= here * 1.03);
}

std::vector<Trader::Purchase> Trader::buysHere(int dock) const {
    std::vector<Purchase> buys;
    const auto it = prices_.find(dock);
    if (it == prices_.end()) return buys;
    const auto stocks = stock_.find(dock);
    for (const auto& [name, price] : it->second) {
        if (price <= 0) continue;
        if (stocks != stock_.end()) {
            const auto s = stocks->second.find(name);
            if (s == stocks->second.end() || s->second <= 0) continue;
        }
        const auto [best, where] = bestSale(name, dock);
        double margin = where >= 0 ? static_cast<double>(best - price) / price : 0;
        const int usual = usualPrice(name);
        if (margin < MIN_MARGIN && usual > 0 && price < usual * GOOD_BUY) margin = static_cast<double>(usual - price) / price;
        if (margin >= MIN_MARGIN) buys.push_back({name, margin});
    }
    std::sort(buys.begin(), buys.end(), [](const Purchase& a, const Purchase& b) { return a.margin > b.margin; });
    return buys;
}

int Trader::marketSelling(const std::string& shortName, int except) const {
    std::string name;
    for (const auto& c : definitions::commodity::CommodityDefinition::allCommodities())
        if (c && c->getShortName() == shortName) name = c->getName();
    for (const auto& [dock, stock] : stock_) {
        if (dock == except) continue;
        const auto s = stock.find(name);
        if (s != stock.end() && s->second > 0) return dock;
    }
    return -1;
}

std::vector<int> Trader::knownMarkets() const {
    std::vector<int> out;
    for (const auto& [dock, prices] : prices_) out.push_back(dock);
    return out;
}

}  // namespace campaign
