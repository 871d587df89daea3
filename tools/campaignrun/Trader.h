#pragma once
// The captain's trading sense: the prices each market showed when the captain was there,
// and from them what to sell here, what to buy here and which market to fly to next. A good
// is bought where its price stands well under its usual price or under a price seen
// elsewhere, and sold where it brings more than it cost.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace panels {
class CommodityMarket;
}

namespace campaign {

class Trader {
public:
    struct Purchase {
        std::string name;  // the commodity's name as the market lists it
        double margin = 0;  // the expected gain on a unit, over its price here
    };

    // What the market of the dock shows now.
    void learn(int dock, const panels::CommodityMarket& market);
    // The services the captain saw at a dock ("commodities", "bar", "shipbuilder" ...).
    void sawServices(int dock, const std::set<std::string>& services);
    bool hasService(int dock, const std::string& service) const;
    bool visited(int dock) const { return services_.count(dock) > 0; }

    // A good bought at a dock is not sold back there.
    void bought(int dock, const std::string& name) { boughtAt_[name] = dock; }
    // Whether a lot bought at `paid` should be sold at the dock's price now.
    bool sellHere(int dock, const std::string& name, int paid) const;
    // The best buy at the dock, if any is worth its money.
    std::vector<Purchase> buysHere(int dock) const;
    // The best price seen for a good anywhere but `except`, and where (dock -1 when none).
    std::pair<int, int> bestSale(const std::string& name, int except) const;
    // The price seen for a good at a dock, 0 when none.
    int priceAt(int dock, const std::string& name) const;
    int usualPrice(const std::string& name) const;

    // A known market (not `except`) that had the good, by its short name, in stock; -1 if none.
    int marketSelling(const std::string& shortName, int except) const;
    // Docks whose market the captain knows.
    std::vector<int> knownMarkets() const;

private:
    std::map<int, std::map<std::string, int>> prices_;  // dock -> name -> price
    std::map<int, std::map<std::string, int>> stock_;
    std::map<int, std::set<std::string>> services_;
    std::map<std::string, int> boughtAt_;
};

}  // namespace campaign
