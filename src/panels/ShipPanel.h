#pragma once
// The mechanic of a port: a preview of the player's ship, a hull gauge with the price of a
// full repair ("Free!" where the port repairs for nothing; the repair itself is the port's
// automatic one), and the player's items, fitted ones first, each with a button that fits
// it into a free slot of its kind or takes it out. Rows keep their places: fitting an item
// only flips its label and backing.

#include <memory>
#include <string>
#include <vector>

#include "panels/PanelBase.h"

namespace battle {
class CapitalShip;
}
namespace definitions::item {
class ItemDefinition;
}
namespace screens {
class Bar;
}

namespace panels {

class ShipPanel : public PanelBase {
public:
    CORE_CLASS(ShipPanel, "panels.ShipPanel", PanelBase)

    using Item = std::shared_ptr<definitions::item::ItemDefinition>;
    using Items = std::vector<Item>;

    static constexpr int ROW_SPACING = 100;
    static constexpr int EQUIP_ROW = 2;
    static constexpr int OTHER_RANK = 4;

    static std::shared_ptr<ShipPanel> create();
    void construct();

    std::shared_ptr<battle::CapitalShip> cs;
    std::shared_ptr<screens::Bar> healthMeter;
    int healthCost = 0;
    std::shared_ptr<std::vector<Row>> keepOrder;  // none until the first build

    std::string panelName() const override { return "mechanic"; }
    Row createShopItem(const Tradeable& t, int kind = 0, int normalCost = -1) override;
    void _update() override;
    void _remove() override;

    virtual void buildItems();
    // Guns, then bays, engines and bridge devices, each in the order given; nothing else.
    virtual Items sortList(const Items& items);
    virtual int sortNumber(const definitions::item::ItemDefinition& item);

private:
    void buildPreview();
    void buildHealthMeter();
    bool toggle(docked::ShopItem& row);
};

}  // namespace panels
