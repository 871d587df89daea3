#pragma once
// The one world state of a run: the running player, the player's encounter record, the nine
// factions, the world's geography, the world tick count and a store of values stamped with
// the world tick at which they were set, which callers read back only while they are young
// enough (market prices and stock, shop lists, bar patrons, port taxes, a pursuit).
//
// The first getSingleton once start-up loading is done builds it and, before that, loads the
// game's tables in their fixed order (items, ships, quests, planet events, sabotage events),
// so this is where the game data is loaded, once per run. World ticks advance only with the
// galaxy map and the docked scene; battles, dialogs and menus stand still in world time.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/TimedDataItem.h"
#include "core/Object.h"
#include "definitions/GameWorld.h"

namespace definitions {
class PlayerBattleData;
}

namespace base {

class WorldData : public core::Object, public definitions::GameWorld {
public:
    CORE_CLASS(WorldData, "base.WorldData", core::Object)

    // The number of factions, numbered 0 to 8.
    static constexpr int FACTION_RECORDS = 9;

    std::shared_ptr<definitions::character::PlayerDefinition> player;
    std::shared_ptr<definitions::PlayerBattleData> player_battle_data;
    std::vector<FactionPtr> factions;  // indexed by faction number
    std::shared_ptr<definitions::world::WorldDefinition> definition;
    int delta = 0;                     // ticks added by the last update
    int ticks = 0;                     // the world tick count
    int lastMouseHitTicks = 0;
    std::unordered_map<std::string, std::shared_ptr<TimedDataItem>> timedDataStore;

    static std::shared_ptr<WorldData> _singleton;
    // Set by the start-up loader once sounds and sprite sheets are in; until then there is
    // no world.
    static bool loadDone;

    // None until loadDone; the first call after it builds the world, later ones return it.
    static std::shared_ptr<WorldData> getSingleton();
    // The running player: getSingleton's player, or none without a world.
    static std::shared_ptr<definitions::character::PlayerDefinition> runningPlayer();
    // Gives the records the running world (definitions::GameWorld): the one standing, or
    // else the one built once loading is done. Start-up runs it once (init::Main).
    static void install();

    // The value while it is younger than maxAge world ticks, else null.
    core::Dynamic getTimedData(const std::string& key, int maxAge = DEFAULT_MAX_AGE) const override;
    // The value however old it is; null when the key is absent.
    virtual core::Dynamic referenceTimedData(const std::string& key) const;
    virtual bool timedDataExists(const std::string& key) const;
    // World ticks since the value was stored; -1 when the key is absent.
    virtual int timedDataAge(const std::string& key) const;
    // Stores the value stamped with the current tick, replacing the key's entry.
    void setTimedData(const std::string& key, const core::Dynamic& data) override;
    virtual void removeTimedData(const std::string& key);
    // One world tick.
    virtual void update();
    // Makes the player, the encounter record, the factions and the world.
    virtual void load();

    // What the records ask of the world (definitions::GameWorld).
    PlayerPtr playerRecord() const override { return player; }
    void setPlayerRecord(const PlayerPtr& record) override { player = record; }
    // A fine owed, a pursuit, a port's news or a fight of the captain played before stay with
    // him: the timed values and the encounter record start afresh.
    void playCaptain(const PlayerPtr& record) override;
    FactionPtr getFaction(int number) const override;
    WorldDefinitionPtr worldDefinition() const override { return definition; }
    int worldTicks() const override { return ticks; }

    static void reset();  // no world, not loaded (for tests)

private:
    const TimedDataItem* findTimedData(const std::string& key) const;
};

}  // namespace base
