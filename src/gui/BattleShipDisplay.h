#pragma once
// The heads-up display's answers to what the ships of a battle show through it: its bars, the
// player's health bar, flee device and ability icons, the icons' charge and selection, and
// the prompt to drop the cargo; install gives them to the battle's floor once at start-up
// (battle::ShipDisplay).

#include "battle/ShipDisplay.h"

namespace gui {

class BattleShipDisplay : public battle::ShipDisplay {
public:
    static void install();

    EntityPtr makeBar(const std::string& backing, const std::string& front, const std::string& layer) const override;
    void placeBarOnMap(qor::game::Entity& bar) const override;
    void setBarProgress(qor::game::Entity& bar, double fraction) const override;
    EntityPtr healthBarOf(const EntityPtr& display) const override;
    std::shared_ptr<definitions::item::BridgeItemFlee> fleeDeviceOf(const EntityPtr& display) const override;
    EntityPtr abilityIconOf(const EntityPtr& display,
                            const std::shared_ptr<definitions::item::ItemDefinition>& item) const override;
    void showCharge(qor::game::Entity& icon, double progress, bool inUse) const override;
    bool iconSelected(const qor::game::Entity& icon) const override;
    void askToDropCargo() const override;
};

}  // namespace gui
