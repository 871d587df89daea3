#pragma once
// The cargo hold, from the map's "Cargo" tab: how full the hold is, and what the player
// carries, goods ("Cargo") or spare items ("Items"), each row with a "Drop" button that
// throws the counted goods or the item away.

#include <memory>
#include <string>
#include <vector>

#include "panels/PanelBase.h"

namespace definitions::character {
class PlayerDefinition;
}
namespace screens {
class Bar;
}

namespace panels {

class CargoCommodityItem;
class CargoItemItem;

class CargoPanel : public PanelBase {
public:
    CORE_CLASS(CargoPanel, "panels.CargoPanel", PanelBase)

    static std::shared_ptr<CargoPanel> create();
    void construct();

    std::shared_ptr<definitions::character::PlayerDefinition> playerDefinition;
    Ptr cargoButton;
    Ptr itemsButton;
    std::shared_ptr<screens::Bar> cargoDisplay;
    std::shared_ptr<std::vector<std::shared_ptr<CargoCommodityItem>>> commodityItems;
    bool commodityMode = true;
    std::shared_ptr<std::vector<std::shared_ptr<CargoItemItem>>> shipItems;

    void _update() override;
    virtual void setDisplayMode(bool commodities);
    virtual void destroyCargoDisplay();
    virtual void destroyItemDisplay();
    virtual void createCargoDisplay();
    virtual void createItemDisplay();
    virtual void createHeader();

private:
    void refreshBar();
    void dropCommodity();
    void dropItems();
    template <class R> void addRow(const std::shared_ptr<R>& row, std::vector<std::shared_ptr<R>>& list);
};

}  // namespace panels
