#pragma once
// What the ships of a battle show through the heads-up display, whose widgets stand on a floor
// above the battle's: the bars a ship hangs over itself (health, flight) and fills, the
// player's health bar, the flee device and the ability icons of the display that the player's
// ship links to its parts, the charge and use a part writes on its icon and the selection it
// reads, and the prompt that asks whether to drop the cargo to flee. The display's floor
// installs the answers once at start-up; until then no bar is made, the display has nothing
// to link and no prompt opens.

#include <memory>
#include <string>

namespace definitions::item {
class BridgeItemFlee;
class ItemDefinition;
}  // namespace definitions::item
namespace qor::game {
class Entity;
}

namespace battle {

class ShipDisplay {
public:
    using EntityPtr = std::shared_ptr<qor::game::Entity>;

    virtual ~ShipDisplay() = default;

    // A new bar of the backing and front pictures on the layer, full; null when none can be made.
    virtual EntityPtr makeBar(const std::string& backing, const std::string& front, const std::string& layer) const;
    // Sets the bar and its front in the scene's coordinates, as a bar over an icon of the map.
    virtual void placeBarOnMap(qor::game::Entity& bar) const;
    // Fills the bar to the fraction (limited to 0..1).
    virtual void setBarProgress(qor::game::Entity& bar, double fraction) const;

    // Of the player's display (Battleground::playerDisplay): its health bar, the flee device it
    // offers and its ability icon of the item; null where it has none.
    virtual EntityPtr healthBarOf(const EntityPtr& display) const;
    virtual std::shared_ptr<definitions::item::BridgeItemFlee> fleeDeviceOf(const EntityPtr& display) const;
    virtual EntityPtr abilityIconOf(const EntityPtr& display,
                                    const std::shared_ptr<definitions::item::ItemDefinition>& item) const;

    // An ability icon's charge (0 empty to 1 ready) and whether the item is in use.
    virtual void showCharge(qor::game::Entity& icon, double progress, bool inUse) const;
    // The icon is the selected bay.
    virtual bool iconSelected(const qor::game::Entity& icon) const;

    // The prompt that offers to drop the cargo and flee, over the scene being updated.
    virtual void askToDropCargo() const;

    // The display installed, or one that makes and shows nothing.
    static const ShipDisplay& installed();
    static void install(std::unique_ptr<const ShipDisplay> display);
};

}  // namespace battle
