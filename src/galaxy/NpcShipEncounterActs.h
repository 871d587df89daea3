#pragma once
// The player's encounter record holds the enemy's ship as a plain entity; these acts read
// and set what an encounter needs of a captain's ship on the map: its faction, and the
// flag and cooldown that keep it still during the battle and away from the player after it.
// Installed once at start-up.

#include "definitions/EncounterShipActs.h"

namespace galaxy {

class NpcShipEncounterActs : public definitions::EncounterShipActs {
public:
    int factionOf(const qor::game::Entity& ship) const override;
    void hold(qor::game::Entity& ship) const override;
    void release(qor::game::Entity& ship, int cooldown) const override;

    static void install();
};

}  // namespace galaxy
