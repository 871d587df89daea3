#pragma once
// The map on which the player flies: the overview of the solar systems, or the map of one
// system with its planets, stations and jump gates joined by trade lanes. A running game
// keeps two on the stack, the overview under the system the player is in; both stay on the
// stack under the planets, battles and dialogs pushed over them, and go on where they were
// when those are popped.
//
// The system map keeps itself populated: it starts full of ships of the factions that hold
// its docks (traders above all), tops up pirates and traders as they leave, sends bounty
// hunters after a wanted player and an ambush after a spotted one, and now and then lets a
// lane break or a planet be occupied.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "galaxy/ShipGrid.h"
#include "scenes/GameScene.h"

namespace base {
class QuestLogic;
}
namespace definitions::character {
class PlayerDefinition;
}
namespace definitions::item {
class ItemDefinition;
}
namespace definitions::world {
class SalePricing;
class SpaceMapDefinition;
}  // namespace definitions::world
namespace galaxy {
class NpcShipIcon;
class PathfindGalaxy;
class PhenomenonManager;
class PlanetIcon;
class PlayerShipIcon;
class TradeLane;
}  // namespace galaxy
namespace gui {
class PlayerUserInterface;
}

namespace scenes {

class GalaxyScene : public GameScene {
public:
    CORE_CLASS(GalaxyScene, "scenes.GalaxyScene", GameScene)

    using Planet = std::shared_ptr<galaxy::PlanetIcon>;
    using NpcShip = std::shared_ptr<galaxy::NpcShipIcon>;

    static constexpr int PLANETS_PER_EXTRA_SHIP = 15;
    static constexpr int BASE_SYSTEM_SHIPS = 4;
    static constexpr int GATE_ARRIVAL_TICKS = 10;
    static constexpr int SPAWN_START_TICKS = 200;
    static constexpr int FILL_UP_TICKS = 150;
    static constexpr int HUNTED_DELAY = 200;
    static constexpr int HUNTED_MAX_AGE = 25000000;
    static constexpr int HUNTER_CHECK_TICKS = 100;
    static constexpr int PLACEMENT_TRIES = 50;
    static constexpr double PLAYER_CLEARANCE = 200;
    static constexpr double BIG_DANGER_CLEARANCE = 300;
    // The campaign's acts the player has begun after the first: 2 from the third act on.
    static constexpr int ACT_THREE = 2;
    static constexpr double TRADERS_WEIGHT = 150;
    static constexpr int MONEY_WRAP_STEP = 1000000;
    static constexpr int SPACE_DUST = 10;

    static std::shared_ptr<GalaxyScene> create();
    void construct();

    NpcShip npcShipIconMousedOver;
    bool solarSystem = false;
    std::shared_ptr<galaxy::PhenomenonManager> phenomenaManager;  // none on the overview
    std::shared_ptr<definitions::character::PlayerDefinition> playerDefinition;
    int worldNumber = 0;  // the system shown, counted from 1
    std::vector<Planet> allPlanets;
    bool forcePlanetsVisible = false;
    std::string name;
    std::shared_ptr<qor::game::Entity> nameDisplay;
    std::shared_ptr<definitions::world::SalePricing> pricing;
    std::shared_ptr<galaxy::PlayerShipIcon> playerIcon;
    std::shared_ptr<gui::PlayerUserInterface> playerUserInterface;
    std::shared_ptr<definitions::world::SpaceMapDefinition> definition;
    std::vector<std::shared_ptr<qor::game::Entity>> planetDecals;
    int defaultPlanetNumber = -1;
    std::shared_ptr<qor::game::Entity> backing;
    int creatingShip = 0;
    int solarSystemShips = 0;
    std::shared_ptr<base::QuestLogic> questLogic;
    bool allPlanetsRevealed = false;
    bool createNoShips = false;
    std::shared_ptr<galaxy::PathfindGalaxy> pathfinding;
    galaxy::ShipGrid shipGrid;  // where the tick's looks of the ships for each other go

    static int targetSolarSystem;
    static int fromSolarSystem;
    static double fadeSpeed;
    static double slowFadeSpeed;
    static bool hasHadEscapePodInstructions;
    static void reset();

    bool replaceOnStack() const override { return false; }
    void initialise() override;
    // Before the set-up: the map's atlas, its backdrop, the ships' icons, the dust and the
    // display's pages.
    Sheets sheetsAhead() const override;
    // The pages of the port the player's ship makes for: the workers decode those not ready
    // while it flies, and the landing takes them. Those asked for the port before that are
    // still undecoded go (the ship changed course).
    void decodePortAhead(Sheets sheets);
    // The tick, with the ships' grid open.
    void update() override;
    void _update() override;
    void handlePop() override;
    void cleanUp() override;

    // The packed "extradata" properties of a record, key to value.
    virtual std::map<std::string, std::string> getExtraData(const core::DynMap& record);
    // Whether two planets lie on opposite sides of the lane, seen from its middle.
    virtual bool between(galaxy::TradeLane& lane, galaxy::PlanetIcon& a, galaxy::PlanetIcon& b);

    // Spawning.
    virtual int countBigDanger();
    virtual void createBigDanger();
    // One weight per faction: the system's docks of each, and the traders' heavy share.
    virtual std::vector<double> solarSystemFactions(int system);
    // -1 all, 0 peaceful ships, 1 ships hostile to the player.
    virtual int countNpcShips(int kind = -1);
    virtual int countChanceShips();
    virtual NpcShip createNpcShip(bool pirate = false, bool ignoreRules = false, bool dangerLaneOnly = true);
    virtual bool inAct3();
    virtual int getDeadNpcCount();

    // The bridge item of a kind whose ability icon on the display is in use now, or none.
    using ItemKindTest = bool (*)(const definitions::item::ItemDefinition&);
    virtual std::shared_ptr<definitions::item::ItemDefinition> getActiveBridgeItem(ItemKindTest isKind);
    template <class T> std::shared_ptr<T> activeBridgeItem() {
        return std::static_pointer_cast<T>(
            getActiveBridgeItem([](const definitions::item::ItemDefinition& i) { return dynamic_cast<const T*>(&i) != nullptr; }));
    }

private:
    Sheets portAhead_;  // the port's pages decodePortAhead set the workers on
    std::vector<std::shared_ptr<galaxy::TradeLane>> lanes_;
    bool act3_ = false;  // worked out once a tick: every planet asks

    bool computeAct3() const;
    // The galaxy, or the system of worldNumber on a system's map; none when the world has no
    // such map.
    std::shared_ptr<definitions::world::SpaceMapDefinition> definitionToShow() const;

    // Building the map.
    void chooseDefinition();
    void buildBackground();
    Planet buildPlanets();
    void buildLanes();
    void buildDecals();
    void bindLanes();
    void linkLanes();
    void placePlayer(const Planet& start);

    // One tick.
    void wrapMoney();
    void arriveAfterGate();
    void updateMusic();
    void updateEscapePod();
    void updateLevelUp();
    void updateCamera();
    void updateHunted();
    void updateSpawning();
    void updateMousedOverShip();
    void updateBattleAftermath();
    void updateBountyHunters();
    void updateMiningDrones();
    void updateQuestVisibility();

    // The kinds of thing the spawning puts on the map; only plain ones are ships.
    enum class ShipKind { Plain, Crates, Ruins, Beacon };
    std::vector<double> factionWeights_;  // this system's, worked out on first use

    std::vector<NpcShip> npcShips() const;  // a copy, for walks that remove ships
    template <class F> void eachShip(F&& f) const;
    static NpcShip makeShip(ShipKind kind);
    Planet findPlace(ShipKind kind, int faction, bool ignoreRules, bool dangerLaneOnly);
    bool placeable(const galaxy::PlanetIcon& planet, ShipKind kind, int faction, bool ignoreRules, bool dangerLaneOnly,
                   bool hostileAtAnyLane) const;
    bool endOfLane(const galaxy::PlanetIcon& planet, bool dangerOnly) const;
    double distanceToPlayer(const qor::game::Entity& e) const;
    int navigationSkill() const;
};

}  // namespace scenes
