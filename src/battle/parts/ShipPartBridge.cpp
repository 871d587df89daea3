/*
 * Runs a bridge device through charge, use and charge again. _update either advances a running use
 * or adds to the charge, never both, and then lets ShipPart::_update read the player's click,
 * which leads through click to launch. The charge lives twice, in rechargeTicks for the battle and
 * as lastFiredWorldTicks in the item, and the two must move together.
 */
#include "battle/parts/ShipPartBridge.h"

#include "battle/Battleground.h"
#include "battle/Ship.h"
#include "battle/ShipDisplay.h"
#include "core/Number.h"
#include "definitions/item/BridgeItem.h"
#include "definitions/item/BridgeItemTractorBeam.h"
#include "qor/game/Scene.h"

namespace battle::parts {

using definitions::item::BridgeItem;
using definitions::item::ItemDefinition;

std::shared_ptr<ShipPartBridge> ShipPartBridge::create() {
    auto part = std::make_shared<ShipPartBridge>();
    part->construct();
    return part;
}

void ShipPartBridge::construct() {
    ShipPart::construct();
    hide();
}

// Null when the part has no item or one that is not a BridgeItem; callers check for it or run
// after _update has.
BridgeItem* ShipPartBridge::item() const { return dynamic_cast<BridgeItem*>(definition.get()); }

int ShipPartBridge::rechargeTime() const {
    const BridgeItem* device = item();
    return device ? device->rechargeTicks : 0;
}

void ShipPartBridge::_init() {
    // The charge gathered on the map since the device's last use.
    if (const BridgeItem* device = item()) rechargeTicks = ItemDefinition::worldTicks() - device->lastFiredWorldTicks;
}

void ShipPartBridge::_update() {
    BridgeItem* device = item();
    if (!device) return;
    if (extraButton) showOnIcon(*device);
    device->updateAlways(ship());
    if (inUse)
        runUse();
    else
        recharge();
    // Clicks come after the step above, so a use started here gets its first update on the next
    // tick.
    ShipPart::_update();
    if (side != 0 && aiShouldLaunch() && randTicks % AI_PERIOD == 0) launch();
}

double ShipPartBridge::chargeShare() const {
    const int time = rechargeTime();
    // The early 1 avoids a division by zero. The share is not capped: 300 ticks of a needed 200
    // give 1.5.
    return time < 1 ? 1 : static_cast<double>(rechargeTicks) / time;
}

void ShipPartBridge::showOnIcon(const BridgeItem& device) {
    ShipDisplay::installed().showCharge(*extraButton, chargeShare(), device.forceUse ? device.forceUseSelection : inUse);
}

void ShipPartBridge::recharge() {
    rechargeTicks += 1;
    // Only in a battle; elsewhere the mark stays as it is.
    if (Battleground::of(getScene())) item()->lastFiredWorldTicks -= 1;
}

void ShipPartBridge::runUse() {
    BridgeItem* device = item();
    device->update(ship());
    inUseTicks += 1;
    // The test is "greater than", so with activeTicks 3 the device is updated four times before
    // the use ends.
    if (inUseTicks > device->activeTicks) {
        inUseTicks = 0;
        inUse = false;
    }
}

void ShipPartBridge::click() {
    BridgeItem* device = item();
    if (device && device->sceneAppropriate(getScene())) launch();
}

void ShipPartBridge::launch() {
    BridgeItem* device = item();
    const auto s = getScene();
    if (!device || !s) return;
    // Once the battle is decided only the tractor sweep still works.
    const auto battle = Battleground::of(s);
    if (battle && battle->stopAllDamage && !dynamic_cast<definitions::item::BridgeItemTractorBeam*>(device)) return;
    if (!s->guiLayerOK(0)) return;
    // Every refusal must come before the charge is cleared below, or a refused click would cost
    // the player the charge.
    if (rechargeTicks < rechargeTime()) return;
    if (!canLaunch() || !canFire()) return;
    rechargeTicks = 0;
    inUse = true;
    device->startUse(ship());
    _launch();
}

void ShipPartBridge::_launch() {
    // Sets the mark to now, matching the zero charge, so a part built later from this item does
    // not start fully charged.
    if (BridgeItem* device = item()) device->lastFiredWorldTicks = ItemDefinition::worldTicks();
}

CORE_FIELDS(ShipPartBridge, inUse, inUseTicks)

}  // namespace battle::parts
