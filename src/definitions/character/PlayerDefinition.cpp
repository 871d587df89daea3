/*
 * Builds, repairs and advances the running player's record. A new captain gets its values from
 * construct; one read from a profile skips most of that and is completed by load, which runGame
 * calls before it restores a pending unlocking and opens the scenes. From then on update moves
 * quests, unlocking and mining on by one step per call. Tables indexed by system and planet are
 * read through readEntry, which leaves them as they are, and written through entryOf, which grows
 * them. Scene code is reached through the function pointers in MapActs, so each pointer is tested
 * before it is called.
 */
#include "definitions/character/PlayerDefinition.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/PlainRandom.h"
#include "definitions/GameWorld.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/event/PlagueRecord.h"
#include "definitions/item/BridgeItem.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/item/SpecialWeaponLaserBay.h"
#include "definitions/item/SpecialWeaponMissileBay.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "qor/Machine.h"
#include "qor/game/Scene.h"
#include "qor/tools/Logging.h"
#include "qor/tools/Random.h"
#include "qor/tools/Reflection.h"

namespace definitions::character {

namespace {

using qor::tools::Random;

// The destinations open from the start, by solar-system index: planet numbers counted from 1.
const std::array<std::vector<int>, PlayerDefinition::WANTED_SYSTEMS> START_UNLOCKED = {{
    {4, 78, 87, 3, 11, 75, 74, 86, 88, 73, 72, 1, 71, 63, 69, 2},
    {26},
    {},
    {4},
}};

// Entry [outer][inner], 0 past the end of either list.
template <class T> T readEntry(const std::vector<std::vector<T>>& table, int outer, int inner) {
    // Reading never grows the table: system 7 in a table of four rows gives 0 and leaves it at
    // four rows, which lets const methods use this.
    if (outer < 0 || inner < 0 || static_cast<std::size_t>(outer) >= table.size()) return T{};
    const auto& list = table[static_cast<std::size_t>(outer)];
    return static_cast<std::size_t>(inner) < list.size() ? list[static_cast<std::size_t>(inner)] : T{};
}

// The four numbers of an unlocking's data ("system/planet/ticks/skill"); missing parts read 0.
std::array<int, 4> parseUnlockingData(std::string_view data) {
    // The parts start at 0 and from_chars leaves a number alone when it cannot read one, so
    // "1/26/600/3" gives 1, 26, 600, 3 and "1/26" gives 1, 26, 0, 0.
    std::array<int, 4> parts{};
    for (int& part : parts) {
        const std::size_t slash = data.find('/');
        const std::string_view piece = data.substr(0, slash);
        std::from_chars(piece.data(), piece.data() + piece.size(), part);
        // Without this break the prefix length would wrap: npos + 1 is 0, nothing would be
        // removed, and a lone "5" would fill all the remaining parts with 5.
        if (slash == std::string_view::npos) break;
        data.remove_prefix(slash + 1);
    }
    return parts;
}

// Lasts the whole program, like the classes' own registration.
PlayerDefinition::MapActs& mapActsGiven() {
    // Created at the first call, so it can be filled or read whatever the order in which other
    // static objects start. The pointers are null until setMapActs.
    static PlayerDefinition::MapActs given;
    return given;
}

}  // namespace

// One value per faction number. The length counts too: repairLists fills a short saved list up to
// it, and factionAggressive is sized to match.
std::vector<double> PlayerDefinition::startAffiliation() { return {0.8, 0.2, 0.8, 0.7, 0.8, 0.8, 0.7, 0.8, 1.0}; }

std::vector<std::vector<double>> PlayerDefinition::startPlanetsUnlocked() {
    std::vector<std::vector<double>> table(WANTED_SYSTEMS, std::vector<double>(1, 0.0));
    // The lists count planets from 1 and the table from 0, so planet 4 sets entry 3. entryOf grows
    // a row to its highest planet: the first row ends with 88 entries, the third keeps its single
    // 0.
    for (int g = 0; g < WANTED_SYSTEMS; ++g)
        for (const int planet : START_UNLOCKED[static_cast<std::size_t>(g)])
            entryOf(table[static_cast<std::size_t>(g)], planet - 1) = 1.0;
    return table;
}

// Replaces the whole set: a pointer left null in a second call drops the one given before.
void PlayerDefinition::setMapActs(const MapActs& acts) { mapActsGiven() = acts; }

const PlayerDefinition::MapActs& PlayerDefinition::mapActs() { return mapActsGiven(); }

std::shared_ptr<PlayerDefinition> PlayerDefinition::create() {
    // runGame calls shared_from_this, which needs the object to be owned by a shared_ptr, so
    // players are made here and not on the stack.
    auto player = std::make_shared<PlayerDefinition>();
    player->construct();
    return player;
}

void PlayerDefinition::construct() {
    honor = 50.0;
    id = qor::tools::Logging::generateKey(ID_LENGTH);
    CharacterDefinition::construct();
    // A profile read at start-up stops here; its text and load() supply the rest.
    if (!GameWorld::running()) return;
    finishedQuests.clear();
    quests.clear();
    setupPlanetsUnlocked();
    miningProgress.assign(MINING_SYSTEMS, {});
    currentWorld = 1;
    currentPlanet = 3;
    level = 1;
    wantedLevels.assign(WANTED_SYSTEMS, 0);
    factionAffiliation = startAffiliation();
    factionAggressive.assign(factionAffiliation.size(), false);
    skills.assign(SKILL_COUNT, 1);
    setMoney(START_MONEY);
    // Comes after the base class's construct, so that a portrait chosen there can lend the new
    // captain its name.
    name = portraitName;
    fitStartShip();
}

// The start ship without guns, its first two bays a laser bay and a missile bay: the first
// of each in the item file.
void PlayerDefinition::fitStartShip() {
    // Any fleet the base class made is dropped first. If the hull's template is missing the player
    // is left with no ship, which getCargoSpace reads as no room.
    ships.clear();
    const auto hull = ship::ShipDefinition::getTemplate(START_SHIP);
    if (!hull) return;
    // Works on a copy, so taking the guns off leaves the template whole for other ships.
    auto start = hull->copyForNewShip();
    // The slots are emptied, not removed: the ship keeps its number of gun places, and code that
    // walks them must expect null.
    for (std::size_t i = 0; i < 3 && i < start->weapons.size(); ++i) start->weapons[i] = nullptr;
    auto& bays = start->specialWeapons;
    if (bays.size() < 2) bays.resize(2);
    if (item::ItemDefinition::allDefinitions) {
        for (const auto& t : *item::ItemDefinition::allDefinitions) {
            // Testing for an empty bay first makes the earliest match in the item list win, and
            // also keeps a bay the hull already brought. The item is copied so that the ship does
            // not share the template.
            if (!bays[1] && std::dynamic_pointer_cast<item::SpecialWeaponMissileBay>(t))
                bays[1] = qor::tools::Reflection::copyAs(t);
            if (!bays[0] && std::dynamic_pointer_cast<item::SpecialWeaponLaserBay>(t))
                bays[0] = qor::tools::Reflection::copyAs(t);
        }
    }
    ships.push_back(std::move(start));
}

void PlayerDefinition::setupPlanetsUnlocked() { planetsUnlocked = startPlanetsUnlocked(); }

void PlayerDefinition::load() {
    // Repairs come first, so that the lists are complete and free of null items before the rest of
    // the load walks them.
    repairLists();
    for (const auto& owned : ships) {
        // Null ships are passed over, and so are null fittings below: an empty gun place is a
        // normal state, as on the start ship.
        if (!owned) continue;
        owned->setupImages();
        for (const auto& fitted : owned->getAllItems())
            if (fitted) fitted->setupImages();
    }
    for (const auto& stored : items)
        if (stored) stored->setupImages();
    setUpQuests();
}

// A quest whose template is gone (a changed quest file) cannot run: it is set aside with
// its place, and tried again the next time a profile is read.
void PlayerDefinition::setUpQuests() {
    // Gathered before both lists are cleared, since they are its source. A mission set aside
    // earlier is thereby tried again.
    const std::vector<QuestPtr> all = heldQuests();
    quests.clear();
    setAsideQuests.clear();
    std::size_t place = 0;
    for (const auto& quest : all) {
        if (!quest) continue;
        // Places count running and set-aside missions alike, but not null ones. With A, B and C
        // held and B failing, `quests` becomes A, C and B is set aside with place 1; heldQuests
        // then inserts it at 1 and gives A, B, C again.
        if (quest->setup()) quests.push_back(quest);
        else setAsideQuests.push_back({place, quest});
        ++place;
    }
}

std::vector<PlayerDefinition::QuestPtr> PlayerDefinition::heldQuests() const {
    // Works on a copy, so the running list, whose last entry is the current quest, never gains a
    // mission that cannot run.
    std::vector<QuestPtr> all = quests;
    // By rising place, so that each goes back where it stood; a place past the end (missions
    // finished meanwhile) is the end.
    for (const auto& aside : setAsideQuests)
        all.insert(all.begin() + static_cast<std::ptrdiff_t>(std::min(aside.place, all.size())), aside.quest);
    return all;
}

// A profile written by an older game, or edited, may lack lists or hold short ones: each
// is completed from a new player's values, keeping what it holds.
void PlayerDefinition::repairLists() {
    // Lists are only lengthened here, never cut, so a profile with more entries than a new player
    // keeps them.
    for (std::size_t i = skills.size(); i < SKILL_COUNT; ++i) skills.push_back(1);
    if (wantedLevels.size() < WANTED_SYSTEMS) wantedLevels.resize(WANTED_SYSTEMS, 0);
    const auto start = startAffiliation();
    // Filled from the matching position: a list of 7 standings gains entries 7 and 8, which are
    // 0.8 and 1.0.
    for (std::size_t i = factionAffiliation.size(); i < start.size(); ++i) factionAffiliation.push_back(start[i]);
    // Must follow the repair of factionAffiliation, whose final length it copies.
    if (factionAggressive.size() < factionAffiliation.size()) factionAggressive.resize(factionAffiliation.size(), false);
    const auto unlocked = startPlanetsUnlocked();
    // Adds whole rows only. A short row can stay short, because readEntry gives 0 past its end.
    for (std::size_t g = planetsUnlocked.size(); g < unlocked.size(); ++g) planetsUnlocked.push_back(unlocked[g]);
    if (miningProgress.size() < MINING_SYSTEMS) miningProgress.resize(MINING_SYSTEMS);
    // The cargo methods use each lot without a null check, so null entries have to go before play
    // starts.
    std::erase(items, nullptr);
    std::erase(commodities, nullptr);
}

void PlayerDefinition::runGame(bool playIntro) {
    if (const auto world = GameWorld::obtain())
        world->playCaptain(std::static_pointer_cast<PlayerDefinition>(shared_from_this()));
    // Must come before the unlocking is resumed, which reads its progress from planetsUnlocked.
    load();
    // Passes the field to a method that assigns it to that same field; assigning a string to
    // itself leaves it unchanged.
    if (isDestinationUnlocking()) startUnlockingDestination(unlockingDestinationData);
    const auto updating = qor::Machine::currentlyUpdatingScene;
    // The updating scene's machine is preferred; the singleton serves when no scene is updating.
    // With neither a machine nor a startScenes act, the player is loaded but no scene opens.
    const auto machine = updating ? updating->machine.lock() : qor::Machine::singleton;
    if (machine && mapActs().startScenes) mapActs().startScenes(*machine, *this, playIntro);
}

void PlayerDefinition::update() {
    const auto& scene = qor::Machine::currentlyUpdatingScene;
    const auto runsQuests = mapActs().runsQuests;
    // The pause test here holds back the quest alone. The steps below run at each call, and
    // unlocking makes its own pause test. The quest is held by a shared_ptr of its own, so it
    // outlives the call even if it leaves `quests` during its update.
    if (scene && runsQuests && runsQuests(*scene) && !scene->paused && !scene->softPaused)
        if (const auto quest = activeQuest()) quest->update();
    updateWantedLevels();
    updatePlagueRecords();
    updateUnlockingDestination();
    updateSabotageEvent();
    updateMiningProgress();
}

double PlayerDefinition::planetUnlocked(int system, int planet) const {
    return readEntry(planetsUnlocked, system, planet);
}

void PlayerDefinition::setPlanetUnlocked(int system, int planet, double value) {
    // entryOf converts its index to an unsigned size and takes no negative one, so those are
    // refused here.
    if (system < 0 || planet < 0) return;
    entryOf(entryOf(planetsUnlocked, system), planet) = value;
}

// ---- Cargo and stores

void PlayerDefinition::addCommodity(const CommodityPtr& lot) {
    const int free = getFreeCargoSpace();
    // A full (or overfull) hold takes nothing and leaves the offered lot as it was.
    if (!lot || free <= 0) return;
    // Cuts the caller's own lot, which tells the caller how much was loaded: with 10 free, an
    // offer of 25 comes back as 10.
    if (lot->amount > free) lot->amount = free;
    for (const auto& held : commodities) {
        if (held->getName() != lot->getName()) continue;
        // The lot just added decides the flag for the whole merged lot.
        held->infected = lot->infected;
        held->amount += lot->amount;
        return;
    }
    // The hold gets its own copy, so later changes to the offered lot's amount do not reach the
    // cargo.
    commodities.push_back(qor::tools::Reflection::copyAs(lot));
}

// Matches by name, not by object. True means the good was aboard, not that the full amount was:
// taking 5 from a lot of 3 removes the lot and returns true.
bool PlayerDefinition::removeCommodity(const CommodityPtr& lot, int amount) {
    if (!lot) return false;
    for (auto it = commodities.begin(); it != commodities.end(); ++it) {
        if ((*it)->getName() != lot->getName()) continue;
        (*it)->amount -= amount;
        // Used-up lots leave the list at once. Erasing ends the use of the iterator, so the method
        // returns straight after.
        if ((*it)->amount <= 0) commodities.erase(it);
        return true;
    }
    return false;
}

// The first lot is hit with chance 1/2, the second 1/4, and so on; 1 to 5 units go.
void PlayerDefinition::removeRandomCommodity() {
    // When every draw misses, nothing is lost: with two lots aboard that happens one time in four.
    for (const auto& lot : commodities) {
        if (core::PlainRandom::next() >= 0.5) continue;
        // A copy of the pointer, because removeCommodity may erase the entry that `lot` refers to.
        // Returning right after also keeps the loop from going on over a changed list.
        const auto hit = lot;
        removeCommodity(hit, Random::randInt2(5) + 1);
        return;
    }
}

void PlayerDefinition::removeAllCommodities() { commodities = {}; }

void PlayerDefinition::clearCommodities() { commodities = {}; }

int PlayerDefinition::commodityCount(std::string_view wanted) const {
    // The first match is enough, since addCommodity merges lots of the same name into one.
    for (const auto& held : commodities)
        if (held->getName() == wanted) return held->amount;
    return 0;
}

int PlayerDefinition::getCargo() const {
    int total = 0;
    for (const auto& held : commodities) total += held->amount;
    return total;
}

int PlayerDefinition::getCargoSpace() const {
    // Only the ship flown, the first, counts; other ships add no room.
    return !ships.empty() && ships.front() ? ships.front()->cargoSpace : 0;
}

// Can be negative: 35 units in a ship with room for 20 give -15, so test for <= 0, not for 0.
int PlayerDefinition::getFreeCargoSpace() const { return getCargoSpace() - getCargo(); }

// A bridge device of a kind the player owns adds its uses to the one owned (stored first,
// else fitted); anything else goes into the stores.
void PlayerDefinition::addItem(const ItemPtr& item) {
    if (!item) return;
    if (const auto device = std::dynamic_pointer_cast<item::BridgeItem>(item)) {
        // Compares the exact class, so a device of a derived class counts as another kind. The
        // null test is needed for the bridge's empty places.
        const auto sameKind = [&](const ItemPtr& owned) { return owned && &owned->getClass() == &item->getClass(); };
        auto owned = std::find_if(items.begin(), items.end(), sameKind);
        // On a merge the item passed in is not kept, only its quantity. Its pointer is then in no
        // list, and removeItem would not find it.
        if (owned != items.end()) {
            (*owned)->quantity += item->quantity;
            return;
        }
        if (!ships.empty() && ships.front()) {
            auto& bridge = ships.front()->bridge;
            owned = std::find_if(bridge.begin(), bridge.end(), sameKind);
            if (owned != bridge.end()) {
                (*owned)->quantity += item->quantity;
                return;
            }
        }
    }
    items.push_back(item);
}

void PlayerDefinition::removeItem(const ItemPtr& item) {
    // Looks for this very object and in the stores only; a fitted item is not touched.
    const auto found = std::find(items.begin(), items.end(), item);
    if (found != items.end()) items.erase(found);
}

// ---- Experience

void PlayerDefinition::addExperience(int amount) {
    // Summed in 64 bits and then clamped, so a large gain stops at the 32-bit limit instead of
    // wrapping.
    const std::int64_t total = static_cast<std::int64_t>(experience) + amount;
    experience = static_cast<int>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
    // A loss never costs a level. At level 2, which starts at 1000, losing 500 from 1200 gives
    // 700, and this lifts it back to 1000.
    experience = std::max(experience, experienceForLevel(level - 1));
    // One gain may pass several levels. From level 1 with 0, a gain of 3500 passes 1000 and 3000
    // but not 7000, so the captain reaches level 3 with ten new skill points.
    while (experienceForLevel(level) <= experience) {
        ++level;
        freeSkillPoints += 5;
        doLevelUpDisplay = true;
    }
}

int PlayerDefinition::experienceForLevel(int n) const {
    // Level 1 starts at T(0), so this is also what gives it a start of 0.
    if (n <= 0) return 0;
    const double d = n;
    // Truncated before the multiplication, so thresholds are whole thousands: n = 2 gives 2 + 1 +
    // 0.66 = 3.66, hence 3000.
    return 1000 * static_cast<int>(std::trunc(d * d / 2 + d / 2 + std::pow(d, 2.4) / 8));
}

double PlayerDefinition::progressToNextLevel() const {
    const int start = experienceForLevel(level - 1);
    // The share of the current level already covered: at level 2 with 2000 it is (2000 - 1000) /
    // (3000 - 1000) = 0.5. The cast keeps the division from being a whole-number one.
    return static_cast<double>(experience - start) / (experienceForLevel(level) - start);
}

// ---- Skills

std::string_view PlayerDefinition::skillName(int skill) {
    static constexpr std::array<std::string_view, SKILL_COUNT> NAMES = {"Weapons", "Piloting", "Navigation", "Trade"};
    return skill >= 0 && skill < SKILL_COUNT ? NAMES[static_cast<std::size_t>(skill)] : std::string_view();
}

int PlayerDefinition::skill(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < skills.size() ? skills[static_cast<std::size_t>(index)] : 0;
}

bool PlayerDefinition::skillCanRise(int index) const {
    // At level 3 the cap is 6: a skill of 5 may take a point, a skill of 6 must wait for the next
    // level even if points are free.
    return freeSkillPoints > 0 && skill(index) < SKILL_CAP_PER_LEVEL * level;
}

std::string PlayerDefinition::skillShortfall(std::string_view who, int index, int needed) const {
    const int held = skill(index);
    // Callers can take an empty result as permission. Otherwise the advice depends on
    // skillCanRise: spend a point now, or first gain a level, which brings five points and raises
    // the cap by 2.
    if (held >= needed) return "";
    const std::string name(skillName(index));
    std::string text(who);
    text += " needs " + name + " Level " + std::to_string(needed) + " (you have " + std::to_string(held) + "): ";
    text += skillCanRise(index) ? "spend skill points on " + name + " in the Player tab."
                                : std::string("gain a level (trade or fight) for skill points.");
    return text;
}

bool PlayerDefinition::canTravelTo(const world::DockLocationDefinition& dock) const {
    // On the overview (currentWorld 0) currentPlanet holds the selected system, so comparing it
    // with a dock number would mean nothing there.
    return dock.minimumSkill <= skill(SKILL_NAVIGATION) || (currentWorld != 0 && dock.number == currentPlanet);
}

// ---- Mining

int PlayerDefinition::getMiningState(int system, int planet) {
    if (system < 0) return MINING_STATE_NO_ACTIVITY;
    // Adds the system's row if it is absent, which is why this method is not const while
    // getMiningProgress is.
    entryOf(miningProgress, system);
    const int counter = readEntry(miningProgress, system, planet);
    if (counter == 0) return MINING_STATE_NO_ACTIVITY;
    // 1 to 2999 is in progress, 3000 and above waits for its result. As a run starts at 1, it gets
    // there after 2999 updates.
    return counter < MINING_REAL_WORLD_LENGTH ? MINING_STATE_IN_PROGRESS : MINING_STATE_RESULT_PENDING;
}

void PlayerDefinition::startMining(int system, int planet) {
    if (system < 0 || planet < 0) return;
    // Starts at 1 because 0 means idle and would not be counted up. Starting again on a busy
    // destination restarts its run.
    entryOf(entryOf(miningProgress, system), planet) = 1;
}

int PlayerDefinition::getMiningProgress(int system, int planet) const {
    return readEntry(miningProgress, system, planet);
}

void PlayerDefinition::clearMiningState(int system, int planet) {
    // A value other than 0 proves that the row and the entry exist, so the plain indexing below
    // stays in range.
    if (readEntry(miningProgress, system, planet) == 0) return;
    miningProgress[static_cast<std::size_t>(system)][static_cast<std::size_t>(planet)] = 0;
}

void PlayerDefinition::updateMiningProgress() {
    // Counters go on rising after the run is done, until clearMiningState sets them to 0, so
    // getMiningProgress can return more than MINING_REAL_WORLD_LENGTH.
    for (auto& system : miningProgress)
        for (int& counter : system)
            if (counter != 0) ++counter;
}

// ---- Unlocking

void PlayerDefinition::startUnlockingDestination(const std::string& data) {
    unlockingDestinationData = data;
    const auto [g, p, age, skill] = parseUnlockingData(data);
    unlockAge = age;
    // Resumes from the fraction in the table, which is saved while the tick counters are not: 0.25
    // of 600 ticks gives 150. A locked destination starts at 0.
    unlockProgress = static_cast<int>(std::trunc(readEntry(planetsUnlocked, g, p) * unlockAge));
    unlockSkill = skill;
}

// One tick of unlocking while the map is open and unobstructed; a destination the world does
// not know skips the tick.
void PlayerDefinition::updateUnlockingDestination() {
    if (!isDestinationUnlocking()) return;
    const auto scene = galaxyScene.lock();
    if (!scene || !scene->guiLayerOK(0) || scene->paused || scene->softPaused) return;
    // Guards the division below; without a duration the unlocking stands still.
    if (unlockAge == 0) return;
    // Taken before this tick is counted, so the table shows the progress made up to the previous
    // tick.
    const double fraction = static_cast<double>(unlockProgress) / unlockAge;
    const auto [g, p, age, skill] = parseUnlockingData(unlockingDestinationData);
    if (g < 0 || p < 0) return;
    const auto world = GameWorld::running();
    const auto geography = world ? world->worldDefinition() : nullptr;
    if (!geography || geography->galaxies.empty()) return;
    const auto& docks = geography->galaxies.front()->dockLocations;
    // Docks are stored by their number: system 1, planet 26 is entry 1026.
    const std::size_t number = static_cast<std::size_t>(g) * 1000 + static_cast<std::size_t>(p);
    if (number >= docks.size() || !docks[number]) return;
    // Progress is made only on docks at most 3 levels above the captain's Navigation: with 4, a
    // dock needing 7 advances and one needing 8 waits. The level read is the dock's own, not the
    // one in the unlocking data.
    if (docks[number]->minimumSkill <= entryOf(skills, SKILL_NAVIGATION) + 3) ++unlockProgress;
    entryOf(entryOf(planetsUnlocked, g), p) = fraction;
    // Strictly above 1: with 600 ticks, the update that finds the counter at 601 opens the
    // destination.
    if (fraction > 1) unlockDestination();
}

void PlayerDefinition::unlockDestination() {
    const auto [g, p, age, skill] = parseUnlockingData(unlockingDestinationData);
    // Sets exactly 1, replacing the fraction just above 1 that the last tick wrote. Call this only
    // while isDestinationUnlocking() holds, because data without numbers reads as system 0, planet
    // 0.
    if (g >= 0 && p >= 0) entryOf(entryOf(planetsUnlocked, g), p) = 1.0;
    unlockingDestinationData.clear();
}

// ---- Quests

bool PlayerDefinition::getQuestFinished(int number) const {
    return std::find(finishedQuests.begin(), finishedQuests.end(), number) != finishedQuests.end();
}

void PlayerDefinition::setQuestFinished(int number) {
    // Each number is kept once, so completedQuestCount, which is the list's length, does not count
    // a repeat.
    if (!getQuestFinished(number)) finishedQuests.push_back(number);
}

PlayerDefinition::QuestPtr PlayerDefinition::getCurrentQuest() const {
    return quests.empty() ? nullptr : quests.back();
}

void PlayerDefinition::forfeitCurrentQuest() {
    const auto current = getCurrentQuest();
    if (!current) return;
    std::vector<QuestPtr> kept;
    for (const auto& quest : quests)
        if (quest != current) kept.push_back(quest);
    // The quest before it, if there is one, becomes the current one. Missions set aside are not
    // touched.
    quests = std::move(kept);
}

bool PlayerDefinition::hasEquivilantQuest(const QuestPtr& quest) const {
    if (!quest) return false;
    // Compares template numbers, so two separate objects made from one template count as the same
    // mission. Only running missions are looked at.
    return std::any_of(quests.begin(), quests.end(),
                       [&](const QuestPtr& held) { return held && held->templateNumber == quest->templateNumber; });
}

// Decides what a profile keeps. A new field that must survive belongs in one of the saved lists;
// those under CORE_ADD_FIELDS are registered but not saved, which is why runGame has to work out
// unlockAge and unlockProgress again.
CORE_REGISTER(PlayerDefinition) {
    b.save({"items", "money", "ships", "commodities", "portraitName", "name"});
    CORE_FOR_EACH(CORE_SAVED_ONE, PlayerDefinition, level, miningProgress, skills, experience, freeSkillPoints, currentWorld,
              currentPlanet, wantedLevels, aggressivePlanets, factionAffiliation, factionAggressive, autoRepair)
    // The profile holds the missions set aside too, in their places; read back, they are all
    // in `quests` until load() sets them up.
    b.property(
         "quests", +[](const PlayerDefinition& p) { return p.heldQuests(); },
         +[](PlayerDefinition& p, std::vector<PlayerDefinition::QuestPtr> read) { p.quests = std::move(read); })
        .save({"quests"});
    CORE_FOR_EACH(CORE_SAVED_ONE, PlayerDefinition, doneIntro, freeTrade, character, act, campaign_completed, id,
              lootProfit, tradingProfit, battlesWon, battlesLost, battlesFled, lootTraded, finishedQuests,
              planetsUnlocked, unlockingDestinationData, beingSabotaged, nextSabotageEvent, sabotageEventsSoFar,
              sabotagedEnginesTimer, bountyHunterFreePasses, pirating, honor, noteriety)
    CORE_ADD_FIELDS(PlayerDefinition, galaxyScene, plagueHistory, doLevelUpDisplay, unlockAge, unlockProgress,
                    unlockSkill, galfordOpen)
    b.readOnlyStaticField("MAX_WANTED_LEVEL", &PlayerDefinition::MAX_WANTED_LEVEL)
        .readOnlyStaticField("MAX_QUANTIZED_WANTED_LEVEL", &PlayerDefinition::MAX_QUANTIZED_WANTED_LEVEL)
        .readOnlyStaticField("BOUNTY_HUNTERS_PER_WANTED_LEVEL", &PlayerDefinition::BOUNTY_HUNTERS_PER_WANTED_LEVEL)
        .readOnlyStaticField("MINING_STATE_NO_ACTIVITY", &PlayerDefinition::MINING_STATE_NO_ACTIVITY)
        .readOnlyStaticField("MINING_STATE_IN_PROGRESS", &PlayerDefinition::MINING_STATE_IN_PROGRESS)
        .readOnlyStaticField("MINING_STATE_RESULT_PENDING", &PlayerDefinition::MINING_STATE_RESULT_PENDING)
        .readOnlyStaticField("MINING_REAL_WORLD_LENGTH", &PlayerDefinition::MINING_REAL_WORLD_LENGTH);
}

}  // namespace definitions::character
