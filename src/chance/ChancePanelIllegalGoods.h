#pragma once
// A smuggler hiding out at the same rock offers a lot of contraband.

#include <memory>
#include <string>

#include "dialog/Notify.h"

namespace definitions::commodity {
class CommodityDefinition;
}

namespace chance {

class ChancePanelIllegalGoods : public dialog::Notify {
public:
    CORE_CLASS(ChancePanelIllegalGoods, "chance.ChancePanelIllegalGoods", dialog::Notify)

    using Lot = std::shared_ptr<definitions::commodity::CommodityDefinition>;

    static std::shared_ptr<ChancePanelIllegalGoods> create(const Lot& item = nullptr);
    void construct(const Lot& item = nullptr);

    Lot item;  // the lot offered, its amount the quantity

    void _init() override;
    void _update() override;
    std::string getPortraitName() const override { return "portrait0026.png"; }
    std::string getTitleIcon() const override { return ""; }
};

}  // namespace chance
