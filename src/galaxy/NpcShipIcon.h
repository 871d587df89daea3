#pragma once
// A ship of another captain on the map of a solar system, and the base of the special kinds
// (blockades, occupation fleets, crates, ruins, drifting loot, distress beacons). It carries
// its faction and captain, draws a faction emblem under the picture of the captain's ship
// with a danger marker at its upper right and, while damaged, a health bar; hovering over it
// shows a card with the captain's name, level and faction.
//
// Only ships (`isAShip`) move on their own: they wait and repair at planets, choose their
// next planet over the lanes (pirates keep to dead space, everyone else to the living
// planets), chase a weaker player near dead space, hunt a wanted one as bounty hunters,
// start fights with ships of enemy factions they pass on a lane, and fade out at the end of
// their lives. The map stands still while a panel or prompt is open over it.
//
// The danger marker and the hover card are drawn in NpcShipIconCard.cpp.

#include <memory>
#include <string>
#include <vector>

#include "galaxy/ShipIcon.h"
#include "qor/game/TickGrid.h"

namespace definitions::character {
class CharacterDefinition;
}
namespace definitions::factions {
class FactionDefinition;
}

namespace galaxy {

class TradeLane;

class NpcShipIcon : public ShipIcon {
public:
    CORE_CLASS(NpcShipIcon, "galaxy.NpcShipIcon", ShipIcon)

    using Captain = std::shared_ptr<definitions::character::CharacterDefinition>;
    using EntityPtr = std::shared_ptr<qor::game::Entity>;

    static constexpr int FACTIONS_COUNT = 8;
    static constexpr double SPEED_FACTOR = 0.65;
    static constexpr double LEVEL_TOWARD_PLAYER = 0.35;
    static constexpr double MARKER_FADE = 0.02;
    static constexpr int MARKER_SNAP_TICKS = 10;
    static constexpr int FADE_IN_TICKS = 100;
    static constexpr int FADE_OUT_TICKS = 100;
    static constexpr int REPAIR_TICKS = 100;
    static constexpr double REPAIR_SHARE = 0.1;
    static constexpr double CHASE_DISTANCE = 300;
    static constexpr double AVOID_DISTANCE = 500;
    static constexpr int DEAD_SPACE_PERIOD = 10000, DEAD_SPACE_KEPT = 9000;
    static constexpr int LOOK_TICKS = 10;
    static constexpr int NEW_SHIP_TICKS = 100;
    static constexpr double FIGHT_NEAR = 30, FIGHT_FAR = 40;
    static constexpr double HOVER_RADIUS = 40;
    static constexpr double CARD_FADE_IN = 0.06, CARD_FADE_OUT = 0.1;

    static std::shared_ptr<NpcShipIcon> create();
    void construct();

    std::shared_ptr<definitions::factions::FactionDefinition> faction;
    int factionNumber = 0;
    EntityPtr danger;  // the marker at the upper right
    bool chance = false;  // contact opens a chance encounter
    double chanceSpeedMult = 1;
    bool hostile = false;  // attacks the player whatever the standing
    EntityPtr shipBody;    // the ship's picture over the faction emblem
    bool in_battle = false;   // held in a fight, or met by the player
    int battle_cooldown = 0;  // while above 0: no fights, no contact with the player
    Captain character;
    int landDelay = 0;  // landing time to wait at a planet before leaving
    int landed = 0;
    std::string currentDangerString;
    int lifetime = 0;  // 0: lives on; else the tick count after which it fades out
    int fadingOut = 0;
    std::shared_ptr<TradeLane> hoveringTradeLane;  // the lane it rests on, or none
    std::shared_ptr<std::vector<EntityPtr>> lines;  // the hover card, none while not shown
    bool chasingPlayer = false;
    bool chasingPlayerPermanently = false;
    bool searching = false;
    bool wantedLevelHunter = false;
    bool wantedLevelSmugglerHunter = false;
    bool hasBeenExtorted = false;
    std::shared_ptr<std::vector<int>> flyQueue;  // planet numbers still to fly to
    bool createQuestBattle = false;
    bool allowGeneralAttacks = true;
    bool ambushMode = false;
    std::shared_ptr<qor::game::Entity> health_bar;
    bool isAShip = true;  // false for blockades, fleets, crates, ruins, loot and beacons
    bool canDisplayInfo = false;
    EntityPtr facIcon;
    bool forceNotHostile = false;

    // The faction and a captain of it at the system's level for the faction, moved toward
    // the player's, times the multiplier; or at the override when it is above 0.
    virtual void setFaction(int number, double levelMultiplier = 1.0, int levelOverride = -1);
    virtual void createHealthBar();
    virtual bool mOver();
    virtual void updateVisibility();
    virtual void updateChasingFlag();
    virtual void updateMovement();
    virtual void updateHealthBar();
    // Fade-in and fade-out; true once the ship has been removed.
    virtual bool updateLifeDeath();
    virtual bool planetInfoDisplayed();
    virtual void updateInfoDisplay();
    virtual void testEnemiesClose();
    virtual bool isShip(const NpcShipIcon* icon) const;
    virtual bool validForBattle(const NpcShipIcon& ship) const;
    virtual bool planetIsFactionFriendly();
    virtual bool factionsCollide(int a, int b);
    virtual Planet getPlanet(int number);
    virtual void updateDangerDisplay();
    virtual void chasingPlayerGetTarget();
    virtual void createChanceEvent();
    virtual std::string convertDefinitionToOverlayImageName(const definitions::ship::ShipDefinition& ship) const;
    virtual std::string getOverlayImage();
    virtual bool isOverlayImageAnimated() { return false; }
    virtual bool hostileToPlayer() const;
    // A faction's new captain attacks the player: the player stands low with it, or the
    // faction is set to treat the player aggressively. No faction: no.
    static bool factionHostileToPlayer(const definitions::factions::FactionDefinition* faction);
    virtual void createShipBody();
    virtual std::string getDangerString();
    virtual void setPlanet(int number);

    void _init() override;
    // The entity's update, after which the map's open grid files the ship where it went.
    void update() override;
    void _update() override;
    void _remove() override;
    bool visible() override;
    double speedMult() override { return chanceSpeedMult * SPEED_FACTOR; }
    void cleanUp() override;

protected:
    // The captain's ship in use, none without.
    std::shared_ptr<definitions::ship::ShipDefinition> leadShip() const;
    // Not a ship: crates, ruins, loot and beacons.
    bool isDriftingKind() const;
    bool hidesOn(const PlanetIcon& planet) const;
    // The scene's safe lanes that no ship rests on; with `uncounted` also none that holds a
    // drifting thing.
    std::vector<std::shared_ptr<TradeLane>> freeLanes(bool uncounted);

private:
    friend class ShipGrid;
    void leave();
    void repairAtPlanet();
    bool takeLaneTo(const Planet& other, bool avoid, std::vector<Planet>& candidates);
    void buildCard();
    void fadeCard(double step);

    // The ship's place in the map's grid that filed it last, valid for that filing only.
    qor::game::TickGrid::Place gridPlace_;
};

}  // namespace galaxy
