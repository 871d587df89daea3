#pragma once
// What the game's records ask of the running world: the player's record, the faction
// records, the world's geography, the world tick count and the store of values stamped with
// the tick they were set at (market tables). The world state stands a floor above the
// records and answers for itself; start-up makes it known once (init::Main).
// Without it every question finds no world, as before a run has begun.
//
// The records' tables are loaded by the world in a fixed order (items, ships, quests, planet
// events, sabotage events); each table's class registers its loader here when the program
// starts.

#include <memory>
#include <string>

#include "core/Dynamic.h"

namespace definitions::character {
class PlayerDefinition;
}
namespace definitions::factions {
class FactionDefinition;
}
namespace definitions::world {
class WorldDefinition;
}

namespace definitions {

class GameWorld {
public:
    using PlayerPtr = std::shared_ptr<character::PlayerDefinition>;
    using FactionPtr = std::shared_ptr<factions::FactionDefinition>;
    using WorldDefinitionPtr = std::shared_ptr<world::WorldDefinition>;
    using Ptr = std::shared_ptr<GameWorld>;

    // How long a timed value lasts when the reader names no age.
    static constexpr int DEFAULT_MAX_AGE = 30000;

    virtual ~GameWorld() = default;

    virtual PlayerPtr playerRecord() const = 0;
    virtual void setPlayerRecord(const PlayerPtr& player) = 0;
    // The captain is played from now on: his record, and nothing the world kept for the
    // captain played before (the timed values, the map's encounter), as at a new start.
    virtual void playCaptain(const PlayerPtr& player) = 0;
    // The faction record of that number, or null outside the list.
    virtual FactionPtr getFaction(int number) const = 0;
    virtual WorldDefinitionPtr worldDefinition() const = 0;
    virtual int worldTicks() const = 0;
    // The value while it is younger than maxAge world ticks, else null.
    virtual core::Dynamic getTimedData(const std::string& key, int maxAge = DEFAULT_MAX_AGE) const = 0;
    // Stores the value stamped with the current tick, replacing the key's entry.
    virtual void setTimedData(const std::string& key, const core::Dynamic& data) = 0;

    // How the world is found: the one standing now, and the one standing now or, once the
    // start-up loading is done, a new one built for the run.
    struct Finders {
        Ptr (*running)() = nullptr;
        Ptr (*obtain)() = nullptr;
    };
    static void install(const Finders& finders);
    static const Finders& installed();

    // The world standing now, or none.
    static Ptr running();
    // The world standing now, else the one built when the start-up loading is done, or none.
    static Ptr obtain();
    // The running world's player, or none.
    static PlayerPtr currentPlayer();
    // The running world's tick count, 0 without a world.
    static int currentTicks();

    enum Table { TABLE_ITEMS, TABLE_SHIPS, TABLE_QUESTS, TABLE_EVENTS, TABLE_SABOTAGE, TABLE_COUNT };
    using TableLoader = void (*)();
    // Returns true, so that a static initialiser can call it.
    static bool setTableLoader(Table table, TableLoader loader);
    static TableLoader tableLoader(Table table);
};

}  // namespace definitions
