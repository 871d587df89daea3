#pragma once
// The base of every panel the heads-up display opens by its tab (market, cargo, shipyard,
// equipment, mechanic, bar, missions, map, player, factions, port information). It gives them
// one frame and one behaviour: the backing named after the panel, the hexagon backing and the
// divider strip scaled for the window width; the scene's interface layer raised while the
// panel is open; a scroll band with a slider in which a list of rows is stacked; and for
// shops the Buy and Sell tabs and the rows rebuilt from a buying or a selling list.
//
// Everything added to a panel through addChild moves by the panel's content offset.

#include <memory>
#include <string>
#include <vector>

#include "screens/InterfaceBase.h"

namespace definitions {
class TradeableDefinition;
}
namespace definitions::event {
class EventDefinition;
}
namespace docked {
class ShopItem;
}
namespace gui {
class VerticalSlider;
}

namespace panels {

class PanelBase : public screens::InterfaceBase {
public:
    CORE_CLASS(PanelBase, "panels.PanelBase", screens::InterfaceBase)

    using Tradeable = std::shared_ptr<definitions::TradeableDefinition>;
    using TradeableList = std::vector<Tradeable>;
    using Row = std::shared_ptr<docked::ShopItem>;

    // Rows of the shop lists, and the x at which every stacked row is centred before the
    // content offset.
    static constexpr int ROW_HEIGHT = 60;
    static constexpr int ROW_X = 390;
    static constexpr int SCROLL_AREA_HEIGHT = 486;

    static std::shared_ptr<PanelBase> create();
    void construct();

    std::string typeName;  // the panel's kind ("Market", "Factions", ...), set by the subclass
    std::vector<Row> shopItems;
    std::shared_ptr<gui::VerticalSlider> slider;
    int scrollAreaStart = 42;
    int scrollAreaEnd = 528;
    bool selling = false;  // the Sell tab is open
    int sellMultiple = 0;  // the row kind the shop builds: 0 plain, 1 with amounts, 2 equip
    Ptr yourMoney;
    Ptr buyMode;
    Ptr sellMode;
    TradeableList sellingList;  // what the Buy tab offers
    double totalOffsetX = 70;
    double totalOffsetY = -30;
    int windowOffsetY = -28;
    std::shared_ptr<definitions::event::EventDefinition> panicEvent;
    Ptr tabContainer;
    int scrollingExtent = 24;  // height of the scrollable content
    int i = 0;                 // scroll offset, from the slider

    Ptr addChild(const Ptr& child, double offsetX = NO_OFFSET, double offsetY = NO_OFFSET) override;
    void _update() override;
    void _remove() override;

    // The backing picture is this name followed by "_backing.png".
    virtual std::string panelName() const { return ""; }
    virtual void createHorizontalDivider(double y);
    // One shop row for the tradeable (kind as sellMultiple); normalCost -1 leaves its price
    // uncoloured.
    virtual Row createShopItem(const Tradeable& t, int kind = 0, int normalCost = -1);
    // The marks a price difference earns: 3 above a ratio of 1.25, 2 above 1.15, else 1.
    virtual int getPriceCount(int a, int b) const;
    virtual bool getPriceFlip(int a, int b) const { return a < b; }
    // Whether a is the better price for the open tab.
    virtual bool getPriceGood(int a, int b) const { return selling ? b < a : a < b; }
    // Clips the entity vertically to the scroll band.
    virtual void setViewport(qor::game::Entity& e) const;
    virtual void arrange(const std::vector<Ptr>& items, int spacing = ROW_HEIGHT, bool reverse = false);
    virtual void createSlider();
    // The price this panel shows and charges for the tradeable.
    virtual int getPrice(const Tradeable& t) const;
    virtual void constructShop();
    // What the player can sell here; none in the base.
    virtual TradeableList getSellingList() { return {}; }
    virtual void constructShopFraming(const std::string& label);
    // The port's stock shown on amount rows of the Buy tab; -1 (no stock texts) outside a
    // market.
    virtual int marketStock(const Tradeable&) const { return -1; }

private:
    Ptr makeTabButton(const std::string& label, int x);
    Ptr addRowPart(docked::ShopItem& row, const Ptr& part, double x, double y) const;
    void addRowName(docked::ShopItem& row, const Tradeable& t) const;
    void addRowAmounts(docked::ShopItem& row, const Tradeable& t);
    void place(qor::game::Entity& item, int n, int spacing);
};

}  // namespace panels
