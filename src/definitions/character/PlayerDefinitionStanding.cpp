#include "definitions/character/PlayerDefinition.h"

// The player's standing on the map (the rest of the class is in PlayerDefinition.cpp): wanted
// levels and the docks hostile to the player in each solar system, honor, the record of
// infected goods traded, and sabotage aboard.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/PlainRandom.h"
#include "definitions/GameWorld.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/event/PlagueRecord.h"
#include "definitions/world/DockLocationDefinition.h"
#include "qor/Machine.h"
#include "qor/game/Scene.h"
#include "qor/tools/Random.h"

namespace definitions::character {

namespace {

// Chance that a landing starts a sabotage; servants in the hold make it likelier.
constexpr double SABOTAGE_CHANCE = 0.01;
constexpr double SABOTAGE_CHANCE_WITH_SERVANTS = 0.06;
// A sabotage lasts while a draw of 0 to 4 plus the landings it lasted so far stays at most this.
constexpr int SABOTAGE_END_THRESHOLD = 6;
constexpr int SABOTAGE_EVENT_DELAY = 30000;
constexpr const char* SERVANTS = "servants";

// Servants are known by the goods' short name: the name the market shows may be any text.
template <class Lots> bool carriesServants(const Lots& hold) {
    return std::any_of(hold.begin(), hold.end(),
                       [](const auto& lot) { return lot && lot->getShortName() == SERVANTS && lot->amount > 0; });
}

int standingWorldTicks() { return GameWorld::currentTicks(); }

}  // namespace

// ---- Wanted levels, hostile docks and honor

int PlayerDefinition::currentSystemIndex() const {
    const auto scene = galaxyScene.lock();
    if (!scene) return 0;
    const auto systemNumber = mapActs().systemNumber;
    return (systemNumber ? systemNumber(*scene) : 0) - 1;
}

int PlayerDefinition::getWantedLevel() const {
    const int i = currentSystemIndex();
    return i >= 0 && i < WANTED_SYSTEMS && i < static_cast<int>(wantedLevels.size()) ? wantedLevels[static_cast<std::size_t>(i)] : 0;
}

int PlayerDefinition::quantizeWantedLevel() const {
    double q = static_cast<double>(getWantedLevel()) / MAX_WANTED_LEVEL * MAX_QUANTIZED_WANTED_LEVEL;
    if (q > 0) q += 1;
    if (q > MAX_QUANTIZED_WANTED_LEVEL) q = MAX_QUANTIZED_WANTED_LEVEL;
    return static_cast<int>(q);
}

void PlayerDefinition::modifyWantedLevel(int amount, int index) {
    if (index == -1) index = currentSystemIndex();
    if (index < 0) return;
    int& wanted = entryOf(wantedLevels, index);
    wanted = static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(wanted) + amount, 0, MAX_WANTED_LEVEL));
}

// Pacifies every ship on the map, of every faction, whichever system was cleared.
void PlayerDefinition::clearWantedLevel(int index) {
    if (index == -1) index = currentSystemIndex();
    if (index >= 0) entryOf(wantedLevels, index) = 0;
    const auto scene = galaxyScene.lock();
    if (scene && mapActs().pacifyShips) mapActs().pacifyShips(*scene);
}

// The map the player is on: the scene being updated when it is one, else the solar-system
// map under the scene (or the overview when no system map lies below it).
std::shared_ptr<qor::game::Scene> PlayerDefinition::findGalaxyScene() const {
    const MapActs& acts = mapActs();
    const auto isMap = [&acts](const std::shared_ptr<qor::game::Scene>& scene) {
        return scene && acts.isMap && acts.isMap(*scene);
    };
    const auto& updating = qor::Machine::currentlyUpdatingScene;
    if (isMap(updating)) return updating;
    const auto machine = updating ? updating->machine.lock() : nullptr;
    if (!machine) return galaxyScene.lock();
    std::shared_ptr<qor::game::Scene> found;
    bool any = false;
    for (const auto& below : machine->scenes) {
        if (!isMap(below)) continue;
        any = true;
        found = below;
        if (acts.isSolarSystem && acts.isSolarSystem(*below)) return found;
        found = nullptr;
    }
    return any ? found : galaxyScene.lock();
}

void PlayerDefinition::updateWantedLevels() {
    galaxyScene = findGalaxyScene();
    const auto scene = galaxyScene.lock();
    if (!scene || !scene->guiLayerOK(0) || scene->paused || scene->softPaused) return;
    for (int i = 0; i < WANTED_SYSTEMS; ++i) {
        modifyWantedLevel(-1, i);
        if (aggressivePlanets && wantedLevels[static_cast<std::size_t>(i)] == 0 &&
            static_cast<std::size_t>(i) < aggressivePlanets->size())
            (*aggressivePlanets)[static_cast<std::size_t>(i)].clear();
    }
}

// Every system keeps its hostile docks: the lists grow to reach a system past the fourth.
void PlayerDefinition::addAggressivePlanet(const Dock& location) {
    if (!aggressivePlanets) aggressivePlanets = std::make_shared<std::vector<std::vector<int>>>(WANTED_SYSTEMS);
    const int i = currentSystemIndex();
    if (!location || i < 0) return;
    entryOf(*aggressivePlanets, i).push_back(location->number);
}

bool PlayerDefinition::isPlanetAggressive(const Dock& location) const {
    const int i = currentSystemIndex();
    if (!aggressivePlanets || !location || i < 0 || i >= static_cast<int>(aggressivePlanets->size())) return false;
    const auto& docks = (*aggressivePlanets)[static_cast<std::size_t>(i)];
    return std::find(docks.begin(), docks.end(), location->number) != docks.end();
}

int PlayerDefinition::addHonor(double amount) {
    const double old = honor;
    honor = std::clamp(honor + (MAX_HONOR - honor) * amount / MAX_HONOR, 0.0, MAX_HONOR);
    return static_cast<int>(std::trunc(honor - old));
}

int PlayerDefinition::removeHonor(double amount) {
    const double old = honor;
    honor = std::clamp(honor - amount, 0.0, MAX_HONOR);
    return static_cast<int>(std::trunc(honor - old));
}

int PlayerDefinition::honorForShipLevel(int shipLevel) const { return static_cast<int>(std::trunc(shipLevel * 2.5)); }

// ---- Infected goods

void PlayerDefinition::addPlagueRecord(const Dock& dock, const std::string& commodityShortName, bool bought,
                                       bool sold) {
    if (!plagueHistory) plagueHistory = std::make_shared<PlagueRecords>();
    for (const auto& record : *plagueHistory) {
        if (record->commodityShortName == commodityShortName && record->dock == dock) {
            record->bought = record->bought || bought;
            record->sold = record->sold || sold;
            record->age = standingWorldTicks();
            return;
        }
    }
    auto record = std::make_shared<event::PlagueRecord>();
    record->age = standingWorldTicks();
    record->bought = bought;
    record->sold = sold;
    record->dock = dock;
    record->commodityShortName = commodityShortName;
    plagueHistory->push_back(record);
}

std::shared_ptr<PlayerDefinition::PlagueRecords> PlayerDefinition::getPlaguedCommoditiesSoldAtDock(
    const Dock& dock) const {
    if (!plagueHistory) return nullptr;
    auto atDock = std::make_shared<PlagueRecords>();
    for (const auto& record : *plagueHistory)
        if (record->dock == dock) atDock->push_back(record);
    return atDock->empty() ? nullptr : atDock;
}

void PlayerDefinition::markPlagueLocation(const Dock& dock) {
    if (!plagueHistory) return;
    for (const auto& record : *plagueHistory)
        if (record->dock == dock) record->marked = true;
}

bool PlayerDefinition::isPlagueLocationMarked(const Dock& dock) const {
    if (!plagueHistory) return false;
    for (const auto& record : *plagueHistory)
        if (record->dock == dock) return record->marked;
    return false;
}

void PlayerDefinition::updatePlagueRecords() {
    if (!plagueHistory) return;
    const int now = standingWorldTicks();
    std::erase_if(*plagueHistory, [now](const auto& record) { return now - record->age > PLAGUE_RECORD_LIFE; });
}

// ---- Sabotage

// Each landing a sabotage lasts makes its end likelier; after seven it surely ends.
void PlayerDefinition::updateSabotageStatus(const Dock& location) {
    if (!location || location->dead) return;
    if (qor::Machine::currentScene && qor::Machine::currentScene->getLayerNumber() != 0) return;
    if (beingSabotaged) {
        beingSabotaged = qor::tools::Random::randInt2(5) + sabotageEventsSoFar <= SABOTAGE_END_THRESHOLD;
        if (beingSabotaged) {
            ++sabotageEventsSoFar;
            return;
        }
        if (mapActs().sabotageEnded) mapActs().sabotageEnded();
        sabotageEventsSoFar = 0;
        nextSabotageEvent = 0;
        return;
    }
    const double chance = carriesServants(commodities) ? SABOTAGE_CHANCE_WITH_SERVANTS : SABOTAGE_CHANCE;
    beingSabotaged = core::PlainRandom::next() < chance;
    if (beingSabotaged) nextSabotageEvent = SABOTAGE_EVENT_DELAY + qor::tools::Random::randInt2(SABOTAGE_EVENT_DELAY);
}

}  // namespace definitions::character
