#pragma once
// The base of the special-weapon bays: parts that charge up and launch something (a big
// laser, flak, a missile, a mine, EMP waves, repair drones, fighters or bombers).
//
// The charge counts ticks up to the item's recharge time (faster under overcharge) and is
// kept between battles in the item as the world tick of the last launch; world ticks stand
// still in a battle, so each battle tick spent recharging moves that mark back by one. A
// launch needs the whole charge, or one share of it when the item fires a salvo, and two
// launches are at least 10 ticks apart. An item whose recharge time is below 1 makes a bay
// that needs no charge; a salvo count below 1 counts as 1.
//
// The player launches by holding the mouse over the play field with the bay's icon
// selected (the target is the enemy actor under the cursor, which fighter and bomber bays
// need). An enemy ship starts one bay charging at most every 200 of its ticks (at once when
// angry); the bay glows for 300 ticks and then launches, unless a hit interrupts it. The
// player's ship in the menu's demonstration battle fires the same way.

#include <memory>

#include "battle/parts/ShipPart.h"

namespace battle::parts {

class ShipPartSpecialWeapon : public ShipPart {
public:
    CORE_CLASS(ShipPartSpecialWeapon, "battle.parts.ShipPartSpecialWeapon", ShipPart)

    static constexpr int NO_ITEM_FUEL_COST = 100;
    static constexpr int LAUNCH_GAP = 10;
    static constexpr int AUTO_PERIOD = 200;
    static constexpr int CHARGE_UP = 300;
    static constexpr double PROBE_HALF = 20;
    static constexpr double GLOW_STEP = 0.05;

    static std::shared_ptr<ShipPartSpecialWeapon> create();

    bool inUse = false;  // nothing sets it: the bay always recharges
    bool useOnce = false;
    int charging = 0;  // the automatic launch's count; 0 idle
    std::shared_ptr<qor::game::Entity> chargingSprite;
    int lastFired = 0;  // ticks since the last launch
    // What the player's last click picked. Held weakly: the pick may be an enemy shot aimed
    // at this very ship, and a strong hold would keep ship, bay and shot alive together
    // after a battle that is left before it ends.
    std::weak_ptr<objects::Actor> moverTarget;

    // The ticks of a full charge: the item's recharge time, or 100 without an item.
    virtual int fuelCost() const;
    virtual void _launch() {}
    virtual bool canLaunch() { return true; }
    // The launch gate: false when refused; true when launched or put off.
    virtual bool launch();
    virtual bool requiresTarget() { return false; }
    // The enemy actor under the mouse cursor, or none.
    virtual std::shared_ptr<objects::Actor> getTargetFromCursor();
    virtual bool forceMainMenuFire();
    virtual bool aiShouldLaunch() { return true; }

    // The charge as a share of a full one, for the icon; 1 for a bay that needs no charge.
    double chargeShare() const;

    std::shared_ptr<objects::Actor> getTarget() override;
    void click() override;
    void damaged(double amount, const std::shared_ptr<objects::Actor>& source) override;
    void _init() override;
    void _update() override;

protected:
    // The salvo count of the item, at least 1.
    int salvoCount() const;
    // The charge one launch spends.
    double share() const;

private:
    void recharge();
    void decideAutomaticLaunch();
    bool mayStartCharging(const Ship& carrier);
    void runChargeUp();
    void updateGlow();
    void makeGlow();
};

}  // namespace battle::parts
