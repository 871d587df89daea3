#pragma once
// A crate of loot floating on the battle field. Ships drop crates when they are worn down or
// destroyed and when the player dumps the cargo. The player collects one by pointing at it
// (or all at once with the tractor beam): it counts at once in the battle's crate counters,
// shows "+Loot", lights up and is pulled into the collecting ship, where it vanishes. Crates
// that drift off the left of the view are lost; young crates hold the end of a battle open.

#include <memory>

#include "objects/Actor.h"

namespace definitions::ship {
class ShipDefinition;
}

namespace battle {

class Ship;

class LootCrate : public objects::Actor {
public:
    CORE_CLASS(LootCrate, "battle.LootCrate", objects::Actor)

    static constexpr double GOLD_CHANCE = 0.1;
    static constexpr double POINTER_REACH = 40;
    static constexpr double ARRIVED = 10;
    static constexpr double PULL_RAMP = 50, MAX_PULL = 4;
    static constexpr double DRIFT_DECAY = 0.999;
    static constexpr double LOST_BEHIND = 64;

    static std::shared_ptr<LootCrate> create();
    void construct();

    std::weak_ptr<Ship> target;  // the collecting ship, none until the crate is collected
    std::shared_ptr<qor::game::Entity> glow;
    std::shared_ptr<definitions::ship::ShipDefinition> source;
    bool gold = false;
    int targetTicks = 0;

    void _init() override;
    void _update() override;
    // A crate is collected once: later calls change nothing.
    virtual void collect(const std::shared_ptr<Ship>& collector);

    // The pull speed that many ticks after collection.
    static double pullSpeed(int ticks);

private:
    void pointerCollect();
    void pullIn(const std::shared_ptr<Ship>& collector);
};

}  // namespace battle
