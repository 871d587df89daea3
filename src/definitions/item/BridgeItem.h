#pragma once
// A device carried in one of a ship's bridge slots: bombs, drones, flares, shields, fear and
// flight devices, scanners and the like. Triggering one starts a use: for activeTicks + 1
// ticks it is in use, and it can be triggered again rechargeTicks after the use started.
// Most devices are consumables: one of `quantity` is spent per use, and a device with none
// left leaves the bridge.
//
// The timing is kept in world ticks, which run only on the galaxy map and in the docked
// scene: the ability icons show getProgress there, and in battle the device's bridge part
// (ShipPartBridge) moves lastFiredWorldTicks back one tick per battle tick so the charge
// keeps growing while the world stands still. The kinds name the scenes they may be used in
// (sceneAppropriate); what a use does to a ship or a scene is given by the floors above for
// each kind (ItemActions), as are the scene questions the kinds ask.

#include <memory>
#include <string>
#include <vector>

#include "definitions/item/ItemDefinition.h"

namespace qor::game {
class Entity;
class Scene;
}

namespace definitions::ship {
class ShipDefinition;
}

namespace definitions::item {

class BridgeItem : public ItemDefinition {
public:
    CORE_CLASS(BridgeItem, "definitions.item.BridgeItem", ItemDefinition)

    // The ship that uses the device; none from the map's ability icons.
    using ShipPtr = std::shared_ptr<qor::game::Entity>;
    using ScenePtr = std::shared_ptr<qor::game::Scene>;

    static constexpr int NEVER_FIRED = -999999999;

    static std::shared_ptr<BridgeItem> create();
    void construct();

    int rechargeTicks = 9999999;   // from the start of a use until the device is ready again
    int lastFiredWorldTicks = NEVER_FIRED;  // the world tick at which the last use started
    int activeTicks = 0;           // a use ends once its tick count exceeds this
    bool useActiveLogic = false;
    bool forceUse = false;         // the battle button shows forceUseSelection, not the use
    bool forceUseSelection = false;
    std::string descriptionName;   // key stem of the device's names in "quotes.dat"
    double attributeLow = 0;       // the range of the device's strength
    double attributeHigh = 0;
    std::string attributeName;     // the strength's label; "Recharge Time" makes it the use's length
    int priceLow = 0;
    int priceHigh = 0;
    int weaponsLevelLow = 0;
    int weaponsLevelHigh = 0;
    int id = 0;                    // serial number within the running program

    // Devices constructed so far in this run.
    static int curId;

    ImagePtr getImage() override { return im; }
    ImagePtr getIcon() override { return im; }
    // The price of the whole stack.
    int getPrice() const override;
    std::vector<std::string> getStats() const override;

    // 0 just used, 1 ready.
    virtual double getProgress() const;
    // Whether the device may be triggered in that scene: in a battle, unless a kind says
    // otherwise.
    virtual bool sceneAppropriate(const ScenePtr& scene);
    // A device of the galaxy map: the map's heads-up display shows its icon, whose click is
    // its use there.
    virtual bool usedOnMap() const { return false; }
    // Each tick of a use.
    virtual void update(const ShipPtr& ship) { _update(ship); }
    // Each battle tick, in use or not.
    virtual void updateAlways(const ShipPtr& ship) { _updateAlways(ship); }
    // Starts a use: stamps the world tick, acts, spends one and leaves the player's bridge
    // when none is left.
    virtual void startUse(const ShipPtr& ship);
    // The acts themselves: those given for the device's kind (ItemActions).
    virtual void _update(const ShipPtr& ship);
    virtual void _updateAlways(const ShipPtr& ship);
    virtual void _startUse(const ShipPtr& ship);
    // The name of the device's picture frames.
    virtual std::string imageName() const { return ""; }


protected:
    // The running player's ship in use, whose bridge a spent device leaves; none without.
    static std::shared_ptr<ship::ShipDefinition> playersShip();

    void refillFrom(const ItemDefinition& t) override;

    // The scene rules.
    static bool inBattle(const ScenePtr& scene);
    static bool onGalaxyMap(const ScenePtr& scene);
    static bool atDeadDock(const ScenePtr& scene);
    // The scene being updated is the galaxy map and the player's ship has somewhere to go.
    static bool onRoute();
};

}  // namespace definitions::item
