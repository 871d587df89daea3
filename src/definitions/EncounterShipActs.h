#pragma once
// What the encounter record does to the enemy's ship, which flies on the map above the
// record's floor: it reads the faction the ship flies for, holds the ship while its battle is
// fought and lets it go afterwards, kept from meeting the player again for a while. The map
// installs its acts once at start-up; until then a ship flies for the traders and the record
// holds and lets go of nothing.

#include <memory>

namespace qor::game {
class Entity;
}

namespace definitions {

class EncounterShipActs {
public:
    virtual ~EncounterShipActs() = default;

    // The faction number of the ship; the traders' when the ship is not one the map knows.
    virtual int factionOf(const qor::game::Entity& ship) const;
    // The ship is held in the battle: it stops on the map until let go.
    virtual void hold(qor::game::Entity& ship) const;
    // The battle is over: the ship flies again but meets the player no sooner than `cooldown`
    // ticks from now.
    virtual void release(qor::game::Entity& ship, int cooldown) const;

    // The acts installed, or the ones above that do nothing.
    static const EncounterShipActs& installed();
    static void install(std::unique_ptr<const EncounterShipActs> acts);
};

}  // namespace definitions
