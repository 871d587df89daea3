#pragma once
// A ship of another captain on the galaxy map, and the base of the other things that sit on
// the map like ships (floating crates, ruins, beacons). What stands here is what the map's
// spawning and the player's records read and write: the planet it starts on, its faction and
// captain, whether it hunts or ambushes the player, and its part in an encounter. Its
// flight, contacts and fights arrive with the galaxy's ships; until then it waits at its
// planet.

#include <memory>

#include "galaxy/ShipIcon.h"

namespace definitions::character {
class CharacterDefinition;
}
namespace definitions::factions {
class FactionDefinition;
}

namespace definitions::quest {
class QuestStage;
}

namespace galaxy {

class PlanetIcon;
class TradeLane;

class NpcShipIcon : public ShipIcon {
public:
    CORE_CLASS(NpcShipIcon, "galaxy.NpcShipIcon", ShipIcon)

    static std::shared_ptr<NpcShipIcon> create();

    std::shared_ptr<definitions::character::CharacterDefinition> character;  // its captain
    int factionNumber = 0;
    std::shared_ptr<definitions::factions::FactionDefinition> faction;
    bool hostile = false;            // attacks the player whatever the faction
    bool wantedLevelHunter = false;  // sent after a wanted player
    bool searching = false;
    bool ambushMode = false;
    bool chance = false;             // opens a chance encounter on contact
    bool isAShip = true;             // false for crates, ruins, loot and beacons
    bool allowGeneralAttacks = true;
    std::shared_ptr<TradeLane> hoveringTradeLane;  // the lane it sits on, or none
    bool chasingPlayer = false;
    bool in_battle = false;   // its encounter with the player is being fought
    int battle_cooldown = 0;  // ticks before it may meet the player again

    // What the quest stages set on the ships they place: the stage the player's contact
    // finishes, the planets to fly in order, the two planets to hover between, whether it
    // stands still, its speed factor (times 0.65 on the map), ticks during which contact is
    // ignored, the quest-battle mark of its encounter, friendliness or a permanent hunt.
    std::shared_ptr<definitions::quest::QuestStage> questStage;
    std::shared_ptr<std::vector<int>> flyQueue;
    std::shared_ptr<PlanetIcon> hoverA;
    std::shared_ptr<PlanetIcon> hoverB;
    bool stationary = false;
    double chanceSpeedMult = 1.0;
    int noCollideTicks = 0;
    bool createQuestBattle = false;
    bool forceNotHostile = false;
    bool chasingPlayerPermanently = false;

    // The faction and a captain of it, whose fleet is levelled for the ship times the
    // multiplier, or at the fixed level when one above 0 is given.
    virtual void setFaction(int number, double levelMultiplier = 1.0, int fixedLevel = -1);
    virtual bool hostileToPlayer() const;
    virtual bool mOver();

    void _init() override;
    void _update() override;
    bool visible() override;
    void cleanUp() override;
};

}  // namespace galaxy
