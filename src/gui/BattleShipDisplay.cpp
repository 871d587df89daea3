/*
 * Lets battle code draw and read interface elements while it holds only plain entities. The
 * overrides that take an entity cast it to the concrete bar, display or icon class and tolerate a
 * failed cast: the lookups then answer null, the selection test answers false, and progress or
 * charge is left unwritten. The class adds no fields, so its methods depend on no earlier call to
 * one another.
 */
#include "gui/BattleShipDisplay.h"

#include "screens/Bar.h"
#include "gui/DropCargoNotify.h"
#include "gui/LargeIcon.h"
#include "gui/PlayerUserInterface.h"

namespace gui {

void BattleShipDisplay::install() { battle::ShipDisplay::install(std::make_unique<BattleShipDisplay>()); }

BattleShipDisplay::EntityPtr BattleShipDisplay::makeBar(const std::string& backing, const std::string& front,
                                                       const std::string& layer) const {
    return screens::Bar::create(backing, front, layer);
}

void BattleShipDisplay::placeBarOnMap(qor::game::Entity& bar) const {
    bar.setIsScreenCoordinates(false);
    // The front is an entity with its own coordinate flag. Changing only the bar would leave the
    // front fixed to the screen while the backing follows the map.
    if (auto* b = dynamic_cast<screens::Bar*>(&bar); b && b->front) b->front->setIsScreenCoordinates(false);
}

void BattleShipDisplay::setBarProgress(qor::game::Entity& bar, double fraction) const {
    if (auto* b = dynamic_cast<screens::Bar*>(&bar)) b->setProgress(fraction);
}

BattleShipDisplay::EntityPtr BattleShipDisplay::healthBarOf(const EntityPtr& display) const {
    const auto* ui = dynamic_cast<const PlayerUserInterface*>(display.get());
    return ui ? ui->healthBar : nullptr;
}

std::shared_ptr<definitions::item::BridgeItemFlee> BattleShipDisplay::fleeDeviceOf(const EntityPtr& display) const {
    const auto* ui = dynamic_cast<const PlayerUserInterface*>(display.get());
    return ui ? ui->fleeDefinition : nullptr;
}

BattleShipDisplay::EntityPtr BattleShipDisplay::abilityIconOf(
    const EntityPtr& display, const std::shared_ptr<definitions::item::ItemDefinition>& item) const {
    const auto* ui = dynamic_cast<const PlayerUserInterface*>(display.get());
    if (!ui || !item) return nullptr;
    // Matching is by pointer, so an equal definition held in another object finds no icon.
    for (const auto& icon : ui->abilityIcons)
        if (icon && icon->definition == item) return icon;
    return nullptr;
}

void BattleShipDisplay::showCharge(qor::game::Entity& icon, double progress, bool inUse) const {
    if (auto* large = dynamic_cast<LargeIcon*>(&icon)) {
        // For a bridge item, LargeIcon's own update overwrites this progress from the item.
        large->progress = progress;
        large->inUse = inUse;
    }
}

bool BattleShipDisplay::iconSelected(const qor::game::Entity& icon) const {
    const auto* large = dynamic_cast<const LargeIcon*>(&icon);
    return large && large->activated;
}

void BattleShipDisplay::askToDropCargo() const { DropCargoNotify::create(); }

}  // namespace gui
