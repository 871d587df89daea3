#pragma once
// A mining run or a planet search brought up goods: they go into the hold at once.

#include <memory>
#include <string>

#include "chance/ChancePanelBase.h"

namespace definitions::commodity {
class CommodityDefinition;
}

namespace chance {

class ChancePanelMiningSuccess : public ChancePanelBase {
public:
    CORE_CLASS(ChancePanelMiningSuccess, "chance.ChancePanelMiningSuccess", ChancePanelBase)

    static constexpr int VALUE_PER_LEVEL = 1000;
    static constexpr int MOST_DRAWS = 100;
    static constexpr int ITEM_LINE_Y = -125 + 20;

    static std::shared_ptr<ChancePanelMiningSuccess> create();
    void construct();

    std::shared_ptr<definitions::commodity::CommodityDefinition> mined;  // none when nothing qualified

    std::string getTitle() override { return "Item Found!"; }
    std::string text() override;

    // A lot within the player's trade skill and worth less than (level + 1) x 1000; after
    // 100 draws without one, none.
    virtual std::shared_ptr<definitions::commodity::CommodityDefinition> getItem();
    // A random lot of 1 to 100 units, no more than the hold can take.
    virtual std::shared_ptr<definitions::commodity::CommodityDefinition> _getItem();
};

}  // namespace chance
