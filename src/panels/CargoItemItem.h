#pragma once
// One row of the cargo hold's item list: a spare item's icon, name and price, the weapons
// level it asks for when the captain lacks it, its description (a bridge device's text and
// strength, any other item's stats) and the action button ("Drop"), which the panel reads.

#include <memory>
#include <string>
#include <vector>

#include "qor/game/Entity.h"

namespace definitions::item {
class ItemDefinition;
}

namespace panels {

class CargoItemItem : public qor::game::Entity {
public:
    CORE_CLASS(CargoItemItem, "panels.CargoItemItem", qor::game::Entity)

    static std::shared_ptr<CargoItemItem> create(const std::shared_ptr<definitions::item::ItemDefinition>& item,
                                                 const std::string& actionText);
    void construct(const std::shared_ptr<definitions::item::ItemDefinition>& item, const std::string& actionText);
    void construct() { construct(nullptr, ""); }

    std::shared_ptr<definitions::item::ItemDefinition> item;
    Ptr icon, name, cost, requirement;
    std::vector<Ptr> description;
    Ptr action;
    std::string actionText;

private:
    void buildDescription();
};

}  // namespace panels
