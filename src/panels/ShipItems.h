#pragma once
// The equipment dealer of a port: the Buy tab lists the port's stock of ship items (guns,
// bays and bridge devices, never engines) with the items the player's missions put on sale,
// the Sell tab the player's spare items, each row with its icon, price and stats (a bridge
// device's description instead). A bought item joins the spare items, for the mechanic to
// fit. The stock is drawn the first time the dealer opens at a port and kept for a while in
// the world's timed store, less the items bought meanwhile.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Dynamic.h"
#include "panels/PanelBase.h"

namespace definitions::item {
class ItemDefinition;
}

namespace panels {

class ShipItems : public PanelBase {
public:
    CORE_CLASS(ShipItems, "panels.ShipItems", PanelBase)

    using Item = std::shared_ptr<definitions::item::ItemDefinition>;
    using Items = std::vector<Item>;

    static constexpr int STOCK_MIN = 12;
    static constexpr int STOCK_MAX = 18;
    static constexpr int DRAWS_PER_ITEM = 50;  // draws for a row before it takes an unoffered item alike
    static constexpr int WEAPONS_REACH = 10;
    static constexpr int ROW_SPACING = 100;
    // The list shows this many whole rows, its end clear above the port's console: at the top
    // or the end of the list no row runs on under the console.
    static constexpr int ROWS_SHOWN = 4;
    static constexpr const char* STORE_PREFIX = "shipitems_";

    static std::shared_ptr<ShipItems> create();
    void construct();

    std::shared_ptr<core::DynArray> baseList;  // the stored stock itself

    std::string panelName() const override { return "shipitems"; }
    Row createShopItem(const Tradeable& t, int kind = 0, int normalCost = -1) override;
    void constructShop() override;
    TradeableList getSellingList() override;
    void _update() override;

    virtual Items generateItemDefinitions();
    virtual Items generateAllItems();
    virtual int sdefs(const Item& a, const Item& b);

private:
    static bool onOffer(const Item& item, int reach);
    // A fresh copy of a sellable template not yet on the shelf, picked alike; none when all are.
    static Item unofferedItem(int reach, const std::set<std::string>& offered);
    bool sell(const Row& row);
    void buy(const Row& row);
};

}  // namespace panels
