#pragma once
// What keeps a quest's step from going on, as the tracker and the Missions tab tell the
// captain: a place the ship cannot fly to yet (its Navigation level is above the captain's),
// a sum of money not yet held, or another job that runs first (only the last accepted
// quest runs; the others wait behind it). It is kept as numbers, so that the map can ask
// for it every tick and lay out its words only when it changes. Saying it changes nothing:
// which quest runs and when a step is done stay the quests' own rules.

#include <memory>
#include <string>
#include <vector>

namespace definitions::character {
class PlayerDefinition;
}

namespace definitions::quest {

class QuestDefinition;

class StepWait {
public:
    enum class Kind { None, Navigation, Money, Job };

    Kind kind = Kind::None;
    int dock = -1;                 // Navigation: the place out of reach
    int needed = 0;                // Navigation: its level; Money: the sum
    int held = 0;                  // the captain's Navigation level, or money
    bool passed = false;           // Money: the sum must be passed, not only reached
    bool pointsToSpend = false;    // Navigation: a free point may go to the skill now
    std::shared_ptr<QuestDefinition> job;      // Job: the quest that runs
    std::shared_ptr<QuestDefinition> waiting;  // Job: the quest that waits behind it

    explicit operator bool() const { return kind != Kind::None; }
    bool operator==(const StepWait& other) const = default;

    // None of the docks can be flown to: the wait is on the one whose level is nearest.
    // A step that points nowhere waits on nothing.
    static StepWait navigation(const std::vector<int>& docks, const character::PlayerDefinition& player);
    // The captain holds less than the sum (or, with `passed`, not more than it).
    static StepWait money(int sum, bool passed, const character::PlayerDefinition& player);
    // The quest is held but another runs: it waits behind the one that runs.
    static StepWait behind(const std::shared_ptr<QuestDefinition>& quest, const character::PlayerDefinition& player);
    // What the quest's current step waits on: the job it waits behind, else what its stage
    // waits on.
    static StepWait of(const std::shared_ptr<QuestDefinition>& quest, const character::PlayerDefinition& player);

    // The wait in the game's words, for the tracker; empty for none.
    std::string text(const character::PlayerDefinition& player) const;
    // The name of the job a waiting quest waits behind; empty for another wait.
    std::string jobName() const;
};

}  // namespace definitions::quest
