#pragma once
// The player's whole game state: the captain with money, ships, stores and cargo (from
// CharacterDefinition) and the player's own progress: level, experience and skills, wanted
// levels and hostile docks per solar system, faction standing, honor, unlocked destinations,
// mining, sabotage, infected goods traded, the campaign's quests and the counters of
// battles and profits.
//
// One object is both a profile in "save.dat" and the running game: runGame makes it the
// world's player, so whatever the game changes on it is saved with the next write of the
// profiles. Per-destination tables are indexed by solar-system index (a dock's number / 1000)
// and planet index (number % 1000). The per-tick steps run only while the galaxy map or a
// docked scene runs, so wanted levels, unlocking and mining stand still in battles, dialogs
// and menus.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/character/CharacterDefinition.h"

namespace definitions::event {
class PlagueRecord;
}
namespace definitions::quest {
class QuestDefinition;
}
namespace definitions::world {
class DockLocationDefinition;
}
namespace qor {
class Machine;
}
namespace qor::game {
class Scene;
}

namespace definitions::character {

class PlayerDefinition : public CharacterDefinition {
public:
    CORE_CLASS(PlayerDefinition, "definitions.character.PlayerDefinition", CharacterDefinition)

    // Entries of `skills`.
    static constexpr int SKILL_WEAPONS = 0;
    static constexpr int SKILL_PILOTING = 1;
    static constexpr int SKILL_NAVIGATION = 2;
    static constexpr int SKILL_TRADE = 3;
    static constexpr int SKILL_COUNT = 4;
    // A skill point goes to a skill only while the skill is below this times the level.
    static constexpr int SKILL_CAP_PER_LEVEL = 2;

    static constexpr int MAX_WANTED_LEVEL = 30000;
    static constexpr int MAX_QUANTIZED_WANTED_LEVEL = 5;
    static constexpr int BOUNTY_HUNTERS_PER_WANTED_LEVEL = 5;
    // Solar systems with a wanted level and a list of hostile docks of their own.
    static constexpr int WANTED_SYSTEMS = 4;

    static constexpr int MINING_STATE_NO_ACTIVITY = 0;
    static constexpr int MINING_STATE_IN_PROGRESS = 1;
    static constexpr int MINING_STATE_RESULT_PENDING = 2;
    static constexpr int MINING_REAL_WORLD_LENGTH = 3000;  // ticks a mining run takes

    static constexpr double MAX_HONOR = 1000;
    static constexpr int START_MONEY = 5000;
    static constexpr int START_SHIP = 22;  // the start ship's position in the ship file
    static constexpr int ID_LENGTH = 16;
    // World ticks a plague record outlives its last purchase or sale.
    static constexpr int PLAGUE_RECORD_LIFE = 12000;

    using PlagueRecords = std::vector<std::shared_ptr<event::PlagueRecord>>;
    using Dock = std::shared_ptr<world::DockLocationDefinition>;
    using QuestPtr = std::shared_ptr<quest::QuestDefinition>;

    // What the player's record asks of the scenes, which stand above the records. The scenes'
    // floor gives these once at start-up (init::Main); without them no scene is a galaxy map or
    // runs quests, no map is calmed, starting a game opens no scene and a sabotage ends
    // without a notice.
    struct MapActs {
        bool (*isMap)(const qor::game::Scene& scene) = nullptr;
        // The solar system a map shows, counted from 1; 0 for the overview.
        int (*systemNumber)(const qor::game::Scene& map) = nullptr;
        bool (*isSolarSystem)(const qor::game::Scene& map) = nullptr;
        // Whether the player's current quest is updated while the scene runs.
        bool (*runsQuests)(const qor::game::Scene& scene) = nullptr;
        // Calms every ship on the map, of every faction.
        void (*pacifyShips)(qor::game::Scene& map) = nullptr;
        // Opens the maps the player is on and, when asked, the opening dialog over them.
        void (*startScenes)(qor::Machine& machine, const PlayerDefinition& player, bool playIntro) = nullptr;
        // Tells the player that the sabotage aboard has ended.
        void (*sabotageEnded)() = nullptr;
    };
    static void setMapActs(const MapActs& acts);
    static const MapActs& mapActs();

    static std::shared_ptr<PlayerDefinition> create();
    void construct();

    // The fields hold a new player's values from the start, so that a profile whose text
    // lacks one reads back as a new player would have it.
    std::weak_ptr<qor::game::Scene> galaxyScene;  // the galaxy map the player is on; not saved
    int level = 1;
    std::vector<int> skills = std::vector<int>(SKILL_COUNT, 1);
    int experience = 0;
    int freeSkillPoints = 0;
    int currentWorld = 1;   // 0 the overview, else the solar system whose map is open
    int currentPlanet = 3;  // the planet there (on the overview, the system selected)
    std::vector<int> wantedLevels = std::vector<int>(WANTED_SYSTEMS, 0);  // system n at n - 1
    // Per solar system, the docks that treat the player as hostile; none until the first.
    std::shared_ptr<std::vector<std::vector<int>>> aggressivePlanets;
    // Infected goods traded, in the order first recorded; none until the first. Not saved.
    std::shared_ptr<PlagueRecords> plagueHistory;
    bool beingSabotaged = false;
    int nextSabotageEvent = 0;    // drawn when a sabotage starts; nothing counts it down
    int sabotageEventsSoFar = 0;  // landings the current sabotage has lasted
    int sabotagedEnginesTimer = 0;
    int bountyHunterFreePasses = 0;
    // Standing with each faction, by faction number; pirates start low, the neutral high.
    std::vector<double> factionAffiliation = startAffiliation();
    std::vector<bool> factionAggressive = std::vector<bool>(startAffiliation().size(), false);
    bool doLevelUpDisplay = false;  // not saved: a level reached just before saving goes unannounced
    // Per system and planet: 1 unlocked, a fraction while unlocking, 0 (or absent) locked.
    std::vector<std::vector<double>> planetsUnlocked = startPlanetsUnlocked();
    // The destination being unlocked: "system/planet/ticks/skill"; empty when none.
    std::string unlockingDestinationData;
    int unlockAge = 0;       // ticks the unlocking takes; not saved, restored by runGame
    int unlockProgress = 0;  // ticks done
    int unlockSkill = 0;
    // Per system and planet: the mining counter, 0 when idle.
    std::vector<std::vector<int>> miningProgress = std::vector<std::vector<int>>(MINING_SYSTEMS);
    bool autoRepair = false;
    std::vector<QuestPtr> quests;  // the last is the current quest
    // A saved mission the quest file no longer describes, and its place among all the
    // missions held (running or set aside).
    struct SetAsideQuest {
        std::size_t place = 0;
        QuestPtr quest;
    };
    // Missions that cannot run, by place: they are written back with the profile, each in
    // its place among the running ones, so that a changed quest file never costs a captain a
    // mission nor, once the file describes it again, its place. Not a field of its own in the
    // profile.
    std::vector<SetAsideQuest> setAsideQuests;
    // Every mission held, the running ones and those set aside, each in its place.
    std::vector<QuestPtr> heldQuests() const;
    bool doneIntro = false;
    bool galfordOpen = false;      // not saved
    bool freeTrade = false;
    std::string character;         // the campaign's character
    int act = 0;
    bool campaign_completed = false;
    std::string id;
    int lootProfit = 0;
    int tradingProfit = 0;
    std::vector<int> finishedQuests;
    bool pirating = false;
    double honor = 50.0;
    int noteriety = 0;
    int battlesWon = 0;
    int battlesLost = 0;
    int battlesFled = 0;
    int lootTraded = 0;

    // Saving and the start of a game.
    virtual void setupPlanetsUnlocked();
    // The repairs after a profile is read: short or missing lists become a new player's,
    // and owned ships and items take their pictures and template values back.
    virtual void load();
    // Makes this the running player and opens the galaxy map where the player stands.
    virtual void runGame(bool playIntro = false);
    virtual void update();

    // Cargo and stores.
    virtual void addCommodity(const CommodityPtr& lot);
    virtual bool removeCommodity(const CommodityPtr& lot, int amount);
    virtual void removeRandomCommodity();
    virtual void removeAllCommodities();
    virtual void clearCommodities();
    virtual int commodityCount(std::string_view name) const;
    virtual int getCargo() const;
    virtual int getCargoSpace() const;
    virtual int getFreeCargoSpace() const;
    virtual void addItem(const ItemPtr& item);
    virtual void removeItem(const ItemPtr& item);

    // Experience: T(n), the experience that reaches level n + 1.
    virtual void addExperience(int amount);
    virtual int experienceForLevel(int n) const;
    virtual double progressToNextLevel() const;

    // Wanted levels, hostile docks and honor. An index of -1 is the current solar system.
    virtual int getWantedLevel() const;
    virtual int quantizeWantedLevel() const;
    virtual void modifyWantedLevel(int amount, int index = -1);
    virtual void clearWantedLevel(int index = -1);
    virtual void updateWantedLevels();
    virtual void addAggressivePlanet(const Dock& location);
    virtual bool isPlanetAggressive(const Dock& location) const;
    virtual int addHonor(double amount);
    virtual int removeHonor(double amount);
    virtual int honorForShipLevel(int shipLevel) const;

    // Infected goods: one record per dock and good, whose flags once set stay set and whose
    // age restarts with every trade.
    virtual void addPlagueRecord(const Dock& dock, const std::string& commodityShortName, bool bought, bool sold);
    // Every record of the dock, in history order; none when it has none.
    virtual std::shared_ptr<PlagueRecords> getPlaguedCommoditiesSoldAtDock(const Dock& dock) const;
    virtual void markPlagueLocation(const Dock& dock);
    virtual bool isPlagueLocationMarked(const Dock& dock) const;
    // Forgets the records older than their life; called every world tick.
    virtual void updatePlagueRecords();

    // Sabotage: on landing, one may start (likelier with servants aboard) or end.
    virtual void updateSabotageStatus(const Dock& location);
    virtual void updateSabotageEvent() {}

    // Mining, per destination.
    virtual int getMiningState(int system, int planet);
    virtual void startMining(int system, int planet);
    virtual int getMiningProgress(int system, int planet) const;
    virtual void clearMiningState(int system, int planet);
    virtual void updateMiningProgress();

    // Unlocking one destination at a time over a number of ticks.
    virtual void startUnlockingDestination(const std::string& data);
    virtual void updateUnlockingDestination();
    virtual void unlockDestination();
    virtual bool isDestinationUnlocking() const { return !unlockingDestinationData.empty(); }
    // The unlock entry of a destination: 0 where the table has no row or entry for it (a
    // new player's table covers the first four systems only); writing grows the table.
    double planetUnlocked(int system, int planet) const;
    void setPlanetUnlocked(int system, int planet, double value);

    // Quests.
    virtual int completedQuestCount() const { return static_cast<int>(finishedQuests.size()); }
    virtual bool getQuestFinished(int number) const;
    virtual void setQuestFinished(int number);
    virtual QuestPtr getCurrentQuest() const;
    virtual QuestPtr activeQuest() const { return getCurrentQuest(); }
    virtual void forfeitCurrentQuest();
    virtual bool hasEquivilantQuest(const QuestPtr& quest) const;

    int tradeSkill() const { return skill(SKILL_TRADE); }

    // Skills, by their entry in `skills`: the name the Player tab gives it, its level (0 for
    // an entry the list lacks), and whether a free point may go to it now.
    static std::string_view skillName(int skill);
    int skill(int index) const;
    bool skillCanRise(int index) const;
    // What the captain lacks to reach `level` in the skill, as the game tells it: who needs
    // the level, the level held, and how to get it; empty when the skill suffices.
    std::string skillShortfall(std::string_view who, int index, int level) const;
    // Whether the ship may fly to the dock: its Navigation level is within the captain's, or
    // the ship stands there.
    bool canTravelTo(const world::DockLocationDefinition& dock) const;
    // The current solar-system index: the map's system − 1, or 0 when no map is known.
    int currentSystemIndex() const;

private:
    // Entry i of the list, the list grown with zeros to hold it.
    template <class T> static T& entryOf(std::vector<T>& list, int i) {
        if (list.size() <= static_cast<std::size_t>(i)) list.resize(static_cast<std::size_t>(i) + 1);
        return list[static_cast<std::size_t>(i)];
    }
    static constexpr int MINING_SYSTEMS = 5;
    static std::vector<double> startAffiliation();
    static std::vector<std::vector<double>> startPlanetsUnlocked();

    void fitStartShip();
    void repairLists();
    void setUpQuests();
    std::shared_ptr<qor::game::Scene> findGalaxyScene() const;
};

}  // namespace definitions::character
