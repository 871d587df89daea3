#pragma once
// The market of a port: the Buy tab lists what the dock sells at its price with its stock,
// the Sell tab the player's cargo at the same price (the dock buys back at the price it
// sells at). A bar shows how full the hold is. Buying moves a lot with the price paid into
// the hold and lowers money and stock; selling books money, profit, goods traded and
// experience. Selling contraband or plagued goods risks the port's patrol, and plagued goods
// leave a plague record.
//
// The stock and price tables are the dock's own, kept in the world's timed store: a trade
// changes them in place, so the port remembers it until its tables expire.

#include <memory>
#include <string>

#include "core/Dynamic.h"
#include "panels/PanelBase.h"

namespace definitions::world {
class DockLocationDefinition;
}
namespace screens {
class Bar;
}

namespace panels {

class CommodityMarket : public PanelBase {
public:
    CORE_CLASS(CommodityMarket, "panels.CommodityMarket", PanelBase)

    static constexpr double CAUGHT_CHANCE = 0.2;  // each sale of contraband or plagued goods
    static constexpr double XP_EXPONENT = 0.7;

    static std::shared_ptr<CommodityMarket> create();
    void construct();

    std::shared_ptr<core::DynMap> available;  // units in stock by commodity name
    std::shared_ptr<core::DynMap> prices;     // unit price by commodity name
    std::shared_ptr<screens::Bar> cargoDisplay;

    std::string panelName() const override { return "commodities"; }
    int getPrice(const Tradeable& t) const override;
    void constructShop() override;
    TradeableList getSellingList() override;
    int marketStock(const Tradeable& t) const override { return getAvailable(t); }
    void _update() override;

    virtual int getAvailable(const Tradeable& t) const;
    virtual void setAvailable(const Tradeable& t, int n);
    virtual void setPrice(const Tradeable& t, int price);

    // The experience a sale's profit earns: trunc((2 x profit)^0.7), none for no profit.
    static int experienceForProfit(int profit);

private:
    std::shared_ptr<definitions::world::DockLocationDefinition> dock;

    void buildSellingList();
    void updateCargoBar();
    void sell(const Row& row);
    void buy(const Row& row);
};

}  // namespace panels
