#pragma once
// What a quest stage asks of the scene it runs in. A stage is a record: it knows its planets,
// its counts and when it is done, but not the map or the port it is updated on. The scenes give
// these answers and acts once at start-up, before any scene runs; until then (and in a program
// that gives none) the stages see no map and no port: every question answers "no", "none" or
// -1 and every act does nothing.
//
// Planets and ships cross this line as plain entities; what a stage wants of a ship it places
// is said in a ShipOrders, and its captain is a record the stage sets itself.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace definitions::character {
class CharacterDefinition;
}
namespace definitions::world {
class DockLocationDefinition;
}
namespace qor::game {
class Entity;
}

namespace definitions::quest {

class QuestDefinition;
class QuestStage;
class QuestStageBattle;

class QuestScenes {
public:
    using EntityPtr = std::shared_ptr<qor::game::Entity>;
    using Captain = std::shared_ptr<character::CharacterDefinition>;
    using Dock = std::shared_ptr<world::DockLocationDefinition>;
    using PlanetVisit = std::function<void(const EntityPtr& planet)>;

    // How a new ship comes onto the map: made where a stage puts it (a ship, or a distress
    // beacon), or placed by the map's own rules for a pirate, with or without the rules of
    // how many ships the map holds.
    enum class ShipMake { Plain, Beacon, Spawned, SpawnedAnywhere };
    // Which number of a planet icon a stage looks it up by: its dock's, or the icon's own.
    enum class PlanetBy { Dock, Icon };

    // What a stage wants of a ship it placed; what is left empty stays as the ship has it.
    struct ShipOrders {
        std::optional<EntityPtr> onPlanet;
        std::optional<EntityPtr> hoverA, hoverB;
        std::optional<std::shared_ptr<std::vector<int>>> flyQueue;
        std::shared_ptr<QuestStage> questStage;  // meeting the player finishes it; none leaves it
        std::optional<double> speed;
        std::optional<int> noCollideTicks;
        std::optional<bool> chance, hostile, forceNotHostile, chasingPlayer, chasingPlayerPermanently, searching,
            createQuestBattle, allowGeneralAttacks, stationary;
    };

    // A row of the open bar panel: the person it shows (none for a row without one) and the
    // quest it offers or hands back (none).
    struct BarRow {
        EntityPtr row;
        const std::string* person = nullptr;
        const QuestDefinition* quest = nullptr;
    };
    using BarRowVisit = std::function<void(const BarRow& row)>;

    virtual ~QuestScenes() = default;

    // Gives the scenes' answers; none gives back the defaults. Returns what was given before.
    static std::shared_ptr<QuestScenes> install(std::shared_ptr<QuestScenes> given);
    static QuestScenes& installed();

    // ---- The scene being updated
    virtual bool onMap() { return false; }
    // The system the running map shows, counted from 1; 0 off the map.
    virtual int mapSystem() { return 0; }
    // The running map shows one solar system (not the galaxy's overview).
    virtual bool systemMap() { return false; }
    virtual bool inPort() { return false; }
    // The dock the running port stands at; none off a port or for a port without one.
    virtual Dock dock() { return nullptr; }
    // The ticks the running port has run; 0 off a port.
    virtual int portTicks() { return 0; }
    // The running port's take-off begins.
    virtual void leavePort() {}

    // ---- Dialogs and prompts
    // Dialog `number` (counted from 0) of the dialog file.
    virtual void showDialog(int /*number*/, const std::string& /*file*/, bool /*fullScreen*/) {}
    // The prompt that tells a pod's find; closing it may send the ship off.
    virtual void showFind(const std::string& /*header*/, const std::string& /*text*/, bool /*flyOff*/) {}

    // ---- The port's bar and pods
    virtual EntityPtr barLocation() { return nullptr; }
    virtual bool barOpen() { return false; }
    virtual void eachBarRow(const BarRowVisit& /*visit*/) {}
    // Whether this landing's quest pods have gone out.
    virtual bool questPodsSent() { return false; }
    // Three quest pods from the port's ship down to the planet's pod point; the first reports.
    virtual void sendQuestPods(bool /*mining*/) {}

    // ---- Planets of the running map
    // Each planet icon of that number, in the map's order.
    virtual void eachPlanet(int /*number*/, PlanetBy /*by*/, const PlanetVisit& /*visit*/) {}
    // The first planet icon whose dock has that number, or none.
    virtual EntityPtr planetIcon(int /*number*/) { return nullptr; }
    // The planet shows as occupied; nothing else changes.
    virtual void showOccupied(const EntityPtr& /*planet*/) {}
    // The planet is held by the faction's fleet; the fleet holding it, or none yet.
    virtual EntityPtr occupy(const EntityPtr& /*planet*/, int /*faction*/) { return nullptr; }
    // The planets the ship flies through from the first stop to the last, over the map's lanes;
    // none when the map finds no routes.
    virtual std::shared_ptr<std::vector<int>> routeThrough(const std::vector<EntityPtr>& /*stops*/) { return nullptr; }

    // ---- Ships of the running map
    virtual EntityPtr playerShip() { return nullptr; }
    // The player's ship rests at the planet with nowhere else to go.
    virtual bool playerRestsAt(const EntityPtr& /*planet*/) { return false; }
    // A new ship of another captain, of the faction (with a captain whose level is scaled by
    // the multiplier) when one is given; none off the map or where the map has no place.
    virtual EntityPtr makeShip(ShipMake /*make*/, std::optional<int> /*faction*/ = {},
                               double /*levelMultiplier*/ = 1.0) {
        return nullptr;
    }
    virtual Captain captainOf(const EntityPtr& /*ship*/) { return nullptr; }
    virtual void orderShip(const EntityPtr& /*ship*/, const ShipOrders& /*orders*/) {}
    // The ship has met the player and rests before it may meet him again: a fight with him
    // is over, or he talked his way past it.
    virtual bool shipRests(const EntityPtr& /*ship*/) { return false; }
    // The ships on the map that chase, hunt or search for the player.
    virtual int huntersOnMap() { return 0; }
    // Every ship of another captain leaves the map at once.
    virtual void clearShips() {}
    // The ship goes up in a flash and explosions and is gone.
    virtual void blowUp(const EntityPtr& /*ship*/) {}
    // The faction's ships leave the map trailing damage.
    virtual void sendAway(int /*faction*/) {}
    // The map shows all its planets and places no ships of its own.
    virtual void quietMap() {}

    // ---- Battles
    // The stage's battle begins over the running map; false when it cannot yet (off the map,
    // a dialog open).
    virtual bool startBattle(QuestStageBattle& /*stage*/, QuestDefinition& /*quest*/) { return false; }
};

}  // namespace definitions::quest
