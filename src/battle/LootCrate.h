#pragma once
// A crate of loot floating on the battle field; a ship collects it once. The drift, the
// glow, the pull into the collector and the battle's loot counters arrive with the battle.

#include <memory>

#include "battle/Actor.h"

namespace battle {

class Ship;

class LootCrate : public Actor {
public:
    CORE_CLASS(LootCrate, "battle.LootCrate", Actor)

    static std::shared_ptr<LootCrate> create();

    std::weak_ptr<Ship> target;  // the collecting ship, none until the crate is collected

    // A crate is collected once: later calls change nothing.
    virtual void collect(const std::shared_ptr<Ship>& collector);
};

}  // namespace battle
