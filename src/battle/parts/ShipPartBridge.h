#pragma once
// The battle part of a bridge device. It counts the device's charge in battle ticks, starts
// a use when the player clicks the device's icon, runs the use for the device's active time
// and runs the device's always-on step every tick. World ticks stand still in a battle, so
// while it charges the part moves the device's last-use mark back one tick per battle tick:
// the charge carries over between the map and the battle. A bridge part is never drawn.

#include <memory>

#include "battle/parts/ShipPart.h"

namespace definitions::item {
class BridgeItem;
}

namespace battle::parts {

class ShipPartBridge : public ShipPart {
public:
    CORE_CLASS(ShipPartBridge, "battle.parts.ShipPartBridge", ShipPart)

    static constexpr int AI_PERIOD = 2000;

    static std::shared_ptr<ShipPartBridge> create();
    void construct();

    bool inUse = false;  // a use is running
    int inUseTicks = 0;  // ticks of the running use

    virtual bool canLaunch() { return true; }
    // Starts a use when the device is charged and the battle allows it.
    virtual void launch();
    // Records the use in the device.
    virtual void _launch();
    // Enemy ships never start a use of their bridge devices.
    virtual bool aiShouldLaunch() { return false; }
    // The device's recharge time in ticks.
    virtual int rechargeTime() const;
    // The charge as a share of the recharge time, for the icon; 1 for a device that needs
    // no recharge.
    double chargeShare() const;
    // The player's click on the device's icon: a use, in a scene the device allows.
    void click() override;
    void _init() override;
    void _update() override;

private:
    definitions::item::BridgeItem* item() const;
    std::shared_ptr<Ship> ship() const { return parentShip.lock(); }
    void recharge();
    void showOnIcon(const definitions::item::BridgeItem& device);
    void runUse();
};

}  // namespace battle::parts
