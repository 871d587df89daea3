#pragma once
// One location of a galaxy map: a solar system on the overview; on a system's map a planet
// or station to land on, a beacon, a point in dead space or a jump gate. The map's set-up
// fills in its record, faction and lanes; on its first tick it derives the rest and builds
// what it draws with.
//
// Which planets the player sees follows the Navigation skill: an icon is shown while one of
// its neighbours can be flown to, so the map reveals one lane beyond the reachable planets,
// and always once unlocked. An icon out of reach when the map was built wears a no-travel
// sign until it comes within reach, then reveals itself with a sound and a cross-fade.
// The travel, neighbour and hover answers are asked many times a tick and cached on the
// icon's own tick counter.

#include <memory>
#include <string>
#include <vector>

#include "galaxy/GalaxyEntity.h"

namespace definitions::character {
class PlayerDefinition;
}
namespace definitions::factions {
class FactionDefinition;
}
namespace definitions::world {
class DockLocationDefinition;
}

namespace galaxy {

class TradeLane;

class PlanetIcon : public GalaxyEntity {
public:
    CORE_CLASS(PlanetIcon, "galaxy.PlanetIcon", GalaxyEntity)

    using Dock = std::shared_ptr<definitions::world::DockLocationDefinition>;
    using Ptr = std::shared_ptr<PlanetIcon>;

    static constexpr double SHOWN_ALPHA = 0.05;    // below this a thing counts as not shown
    static constexpr int TRAVEL_CACHE_TICKS = 100;
    static constexpr int HOVER_CACHE_TICKS = 10;
    static constexpr double HOVER_RADIUS_SQUARED = 2500;
    static constexpr double LABEL_FADE = 0.04;
    static constexpr double REVEAL_FADE = 0.01;
    static constexpr int DEFAULT_REQUIRED_LEVEL = 50;
    static constexpr int BASE_UNLOCK_TICKS = 1500;
    static constexpr int BEACON_UNLOCK_TICKS = 300;
    static constexpr int DEAD_SPACE_UNLOCK_TICKS = 500;
    static constexpr int DECAL_RADIUS = 100;

    static Ptr create();
    void construct();

    std::string unique_id;  // built on first request
    int galaxyNumber = 0;   // 0-based solar-system index of the record
    int planetNumber = 0;
    std::shared_ptr<definitions::character::PlayerDefinition> playerDefinition;
    int nextExplosion = 0;
    double markerScale = 0;  // the destination glow's scale over this icon
    Dock dockLocationDefinition;
    std::shared_ptr<qor::game::Entity> backing;
    int number = 0;
    std::shared_ptr<qor::game::Entity> textDisplay;
    std::string name;
    std::shared_ptr<definitions::factions::FactionDefinition> faction;
    std::shared_ptr<qor::game::Entity> factionDisplay;
    std::shared_ptr<qor::game::Entity> nameDisplay;
    Dock definition;  // the icon's dock record on a system map
    bool occupied = false;
    std::shared_ptr<qor::game::Entity> occupationShip;
    bool isJumpGate = false;
    int occupationFaction = -1;
    bool occupationGeneralAttacks = true;
    bool playerClose = false;  // set by a lane while the player is at or bound for its end
    std::vector<std::shared_ptr<TradeLane>> connections;
    std::vector<Ptr> connectedPlanets;
    std::vector<Ptr> allSurroundingPlanets;
    std::vector<std::shared_ptr<qor::game::Entity>> surroundingDecals;
    bool deepDeadSpace = false;
    bool playerCloseVisibility = false;
    std::shared_ptr<qor::game::Entity> noTravelEntity;
    std::shared_ptr<qor::game::Entity> noTravelShrowd;
    bool playedRevealSting = false;
    int _surroundingAvailableTicks = -1;
    bool _surroundingAvailableValue = false;
    double maxTradeLaneAlpha = 0;
    int _canTravelTicks = -1;
    bool _canTravelValue = false;
    bool usesDisplays = false;
    int _mouseOverTicks = 0;
    bool _mouseOverValue = false;

    void _init() override;
    void _update() override;
    bool visible() override;
    void cleanUp() override;

    // Marks the planet unlocked in the player's record: it is always shown from then on.
    virtual void unlock();
    // The fleet holding an occupied planet; none while one exists already.
    virtual std::shared_ptr<qor::game::Entity> createOccupationShip(int faction = 1);
    virtual void updateDecalAlpha();
    virtual void updateConnectedPlanets();
    // "system/planet/unlock ticks/required level", built once.
    virtual std::string getUniqueId();
    // Ticks an unlock of this planet takes for the player as the player stands.
    virtual int unlockTime();
    virtual void updateOccupation();
    virtual void updateExplosion();
    virtual bool anySurroundingReachable(bool force = false);
    virtual void setAlphaToTradelaneMax();
    virtual void walkAlpha(const std::shared_ptr<qor::game::Entity>& entity);
    virtual void updateShrowd();
    virtual void updateVisibility();
    virtual bool canTravel(bool force = false);
    virtual bool _canTravel();
    // The player's ship is here or one lane away.
    virtual bool connects();
    virtual void updateInfoIcon();
    virtual void destroyDisplays();
    virtual void createDisplays();
    virtual bool hasNpcShip();
    virtual bool mouseOver(bool ignoreTravel = false, bool force = false);
    virtual bool mouseIsClose();
    virtual bool connectsTo(const Ptr& planet);
    virtual void setFactionByNumber(int factionNumber);

private:
    int connectedPhase_ = 0;  // the icon's turn within the rebuild of connectedPlanets

    int navigationSkill() const;
    bool inDeadSpace() const;
    void deriveFromRecord();
    void takeNearbyDecals();
    void computeMarkerScale();
    void computeDeepDeadSpace();
    void buildNoTravelSign();
    void revealStep();
    void showTravelToolTip();
    std::shared_ptr<qor::game::Entity> companion(const std::string& layer);
};

}  // namespace galaxy
