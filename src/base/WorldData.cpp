/*
 * Builds the world state on first demand and keeps its store of tick-stamped values. getSingleton
 * waits for loadDone, puts an empty world in place, runs the table loaders and then fills the
 * world through load. The timed-data methods all look up through findTimedData and measure age
 * against ticks, which update moves on by one.
 */
#include "base/WorldData.h"

#include "core/StaticReset.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/Quotes.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/world/WorldDefinition.h"

namespace base {

std::shared_ptr<WorldData> WorldData::_singleton;
bool WorldData::loadDone = false;
CORE_RESET(WorldData::reset);

void WorldData::reset() {
    _singleton.reset();
    loadDone = false;
}

namespace {

// The records find the world through these: the one standing, or else the one built once
// the start-up loading is done.
definitions::GameWorld::Ptr worldDataStanding() { return WorldData::_singleton; }
// Unlike getSingleton, this returns a world that already stands even while loadDone is false; only
// without one does it fall back to building.
definitions::GameWorld::Ptr worldDataObtained() {
    return WorldData::_singleton ? WorldData::_singleton : WorldData::getSingleton();
}

}  // namespace

void WorldData::install() { definitions::GameWorld::install({&worldDataStanding, &worldDataObtained}); }

std::shared_ptr<WorldData> WorldData::getSingleton() {
    if (!loadDone) return nullptr;
    if (!_singleton) {
        // Set before anything loads, so that the records made while loading see a world.
        _singleton = std::make_shared<WorldData>();
        // The tables come before load, in the order of the Table values, and one without a loader
        // is passed over. A call to getSingleton from inside a loader returns this same world, its
        // player and definition still null and its factions empty.
        for (int table = 0; table < TABLE_COUNT; ++table)
            if (const TableLoader load = tableLoader(static_cast<Table>(table))) load();
        _singleton->load();
    }
    return _singleton;
}

std::shared_ptr<definitions::character::PlayerDefinition> WorldData::runningPlayer() {
    // This can be the call that builds the world, with all the loading that brings.
    const auto world = getSingleton();
    return world ? world->player : nullptr;
}

void WorldData::load() {
    player = definitions::character::PlayerDefinition::create();
    player_battle_data = definitions::PlayerBattleData::create();
    factions.clear();
    auto quotes = definitions::Quotes::getSingleton();
    for (int i = 0; i < FACTION_RECORDS; ++i) {
        auto faction = std::make_shared<definitions::factions::FactionDefinition>();
        // The quotes count from 1 and the factions from 0, so faction 0 reads "name1" and faction
        // 8 reads "name9".
        const std::string key = std::to_string(i + 1);
        faction->name = quotes->get("factions", "name" + key);
        faction->shortName = quotes->get("factions", "shortname" + key);
        faction->description = quotes->get("factions", "description" + key);
        faction->number = i;
        factions.push_back(faction);
    }
    // After the factions, which the dock locations look theirs up in.
    definition = definitions::world::WorldDefinition::create();
}

// The tick count, the factions and the geography carry over to the new captain.
void WorldData::playCaptain(const PlayerPtr& record) {
    player = record;
    timedDataStore.clear();
    player_battle_data = definitions::PlayerBattleData::create();
}

WorldData::FactionPtr WorldData::getFaction(int number) const {
    if (number < 0 || number >= static_cast<int>(factions.size())) return nullptr;
    return factions[static_cast<std::size_t>(number)];
}

// The pointer is borrowed from the store: setting or removing the same key can end the item's
// life.
const TimedDataItem* WorldData::findTimedData(const std::string& key) const {
    auto it = timedDataStore.find(key);
    return it == timedDataStore.end() ? nullptr : it->second.get();
}

core::Dynamic WorldData::getTimedData(const std::string& key, int maxAge) const {
    const TimedDataItem* item = findTimedData(key);
    // The limit itself is too old: a value stored at tick 100 with maxAge 10 is returned at tick
    // 109 and is null at 110. The entry stays in the store, so referenceTimedData still finds it.
    if (!item || ticks - item->worldTime >= maxAge) return {};
    return item->data;
}

core::Dynamic WorldData::referenceTimedData(const std::string& key) const {
    const TimedDataItem* item = findTimedData(key);
    return item ? item->data : core::Dynamic();
}

bool WorldData::timedDataExists(const std::string& key) const { return findTimedData(key) != nullptr; }

int WorldData::timedDataAge(const std::string& key) const {
    const TimedDataItem* item = findTimedData(key);
    return item ? ticks - item->worldTime : -1;
}

void WorldData::setTimedData(const std::string& key, const core::Dynamic& data) {
    auto item = std::make_shared<TimedDataItem>();
    item->data = data;
    item->worldTime = ticks;
    timedDataStore[key] = std::move(item);
}

void WorldData::removeTimedData(const std::string& key) { timedDataStore.erase(key); }

void WorldData::update() {
    delta = 1;
    ticks += delta;
}

CORE_REGISTER(WorldData) {
    CORE_ADD_FIELDS(WorldData, player, player_battle_data, factions, definition, delta, ticks, lastMouseHitTicks)
}

}  // namespace base
