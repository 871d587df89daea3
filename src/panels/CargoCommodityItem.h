#pragma once
// One row of the cargo hold's commodity list: the good's icon, name (marked when plagued,
// red when contraband), price and the units carried, and a count the player sets with up,
// down and "Max" for the action button ("Drop"), which the panel reads. The row keeps the
// count between 0 and the units carried, which it shows live.

#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace definitions::commodity {
class CommodityDefinition;
}

namespace panels {

class CargoCommodityItem : public qor::game::Entity {
public:
    CORE_CLASS(CargoCommodityItem, "panels.CargoCommodityItem", qor::game::Entity)

    static constexpr int HOLD_REPEAT_TICKS = 100;  // a held arrow repeats every tick after this

    static std::shared_ptr<CargoCommodityItem> create(const std::shared_ptr<definitions::commodity::CommodityDefinition>& item,
                                                      const std::string& actionText);
    void construct(const std::shared_ptr<definitions::commodity::CommodityDefinition>& item, const std::string& actionText);
    void construct() { construct(nullptr, ""); }

    std::shared_ptr<definitions::commodity::CommodityDefinition> item;
    Ptr icon, name, cost, youHaveLabel, youHaveValue, count, countUp, countDown, countMax, action;
    std::string actionText;
    int countTimer = 0;
    int countValue = 0;

    void _update() override;

private:
    Ptr part(const Ptr& e, double x, double y);
    Ptr text(const std::string& line, int size, int colour, double handleX, double x, double y);
    Ptr button(const std::string& image, const std::string& label, bool full, double x, double y);
    void buildName();
};

}  // namespace panels
