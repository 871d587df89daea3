#pragma once
// A ship taking part in a battle: the hull it flies, the parts built from that hull's items,
// its health and the state the bridge devices act on (stunned, overclocked, fleeing, the
// ship it fights). What stands here is what the ship items need; the battle completes it
// (pictures, damage model, destruction, loot).

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/Actor.h"

namespace definitions::item {
class ItemDefinition;
}

namespace definitions::ship {
class ShipDefinition;
}

namespace battle::parts {
class ShipPart;
}

namespace battle {

class Ship : public Actor {
public:
    CORE_CLASS(Ship, "battle.Ship", Actor)

    using PartList = std::vector<std::shared_ptr<parts::ShipPart>>;

    std::shared_ptr<definitions::ship::ShipDefinition> definition;
    std::weak_ptr<Ship> enemy;  // the ship it fights
    int stunned = 0;            // ticks left stunned
    int overcharge = 0;         // ticks left overclocked
    bool fleeing = false;
    bool hasHadShield = false;  // a ship raises its shield once in its life
    PartList specialWeapons;
    PartList weapons;
    PartList engines;
    PartList bridgeItems;
    using ImagePtr = std::shared_ptr<qor::flash::display::Image>;
    std::shared_ptr<std::vector<ImagePtr>> empAnim;
    bool destroyed = false;
    bool dying = false;
    int lastBigFire = 0;
    bool angry = false;
    std::vector<std::string> layers;
    bool enginesDisabled = false;
    int iconNumber = 0;
    int lastShowTargetIndicator = 0;
    virtual bool blockFiring() { return stunned > 0 || fleeing; }
    virtual void heal(int amount) { if (health > 0) health = std::min(health + amount, totalHealth); }
    virtual void damage(double amount) { damaged(amount, self<Actor>()); }
    virtual void setTargetIndicator() { lastShowTargetIndicator = internalTicks; }

    // Flies this hull: takes its health and builds a part of every item fitted to it, bays
    // first, then guns, engines and bridge devices.
    virtual void setDefinition(const std::shared_ptr<definitions::ship::ShipDefinition>& d);
    // Joins a part to this ship in the list of its kind, at that index. A bay beyond the
    // hull's special-weapon slots is removed at once: random fitting may give a hull more
    // bays than it can carry.
    virtual void addPart(const std::shared_ptr<parts::ShipPart>& part, int index);
    virtual void createShield();
    // Whether any capital ship of the other side is fleeing (no scene: no).
    virtual bool enemyIsFleeing();

private:
    void addParts(const std::vector<std::shared_ptr<definitions::item::ItemDefinition>>& items);
};

}  // namespace battle
