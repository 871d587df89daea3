/*
 * Works out what keeps a quest from going on and puts it into words. The static functions each
 * return an empty wait when nothing is in the way, which callers test as a condition; of() asks
 * them in order and passes on the first that holds. A filled wait carries its kind and the values
 * for that kind, and text() picks the sentence by kind.
 */
#include "definitions/quest/StepWait.h"

#include <algorithm>

#include "definitions/GameWorld.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStage.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "qor/tools/HumanReadable.h"

namespace definitions::quest {

using character::PlayerDefinition;

namespace {

// The number is an index into the first galaxy's docks. The pointer is borrowed from that list,
// and is null when there is no world or the number is out of range.
const world::DockLocationDefinition* dockNumbered(int number) {
    const auto world = GameWorld::running();
    const auto geography = world ? world->worldDefinition() : nullptr;
    if (!geography || geography->galaxies.empty() || !geography->galaxies.front()) return nullptr;
    const auto& docks = geography->galaxies.front()->dockLocations;
    if (number < 0 || static_cast<std::size_t>(number) >= docks.size()) return nullptr;
    return docks[static_cast<std::size_t>(number)].get();
}

}  // namespace

StepWait StepWait::navigation(const std::vector<int>& docks, const PlayerDefinition& player) {
    StepWait wait;
    for (const int number : docks) {
        const auto* dock = dockNumbered(number);
        if (!dock) continue;
        // One dock within reach is enough, whatever the others need.
        if (player.canTravelTo(*dock)) return {};
        // Keeps the easiest dock: with needs of 5, 3 and 4 the wait ends on 3, and on a tie the
        // earlier dock stays.
        if (wait.kind == Kind::None || dock->minimumSkill < wait.needed) {
            wait.kind = Kind::Navigation;
            wait.dock = number;
            wait.needed = dock->minimumSkill;
        }
    }
    // None of the numbers led to a dock, so there is nothing to report.
    if (!wait) return {};
    wait.held = player.skill(PlayerDefinition::SKILL_NAVIGATION);
    wait.pointsToSpend = player.skillCanRise(PlayerDefinition::SKILL_NAVIGATION);
    return wait;
}

StepWait StepWait::money(int sum, bool passed, const PlayerDefinition& player) {
    // With a sum of 100, holding exactly 100 is enough unless passed is set, which asks for more
    // than the sum; text() then says "over".
    if (passed ? player.money > sum : player.money >= sum) return {};
    StepWait wait;
    wait.kind = Kind::Money;
    wait.needed = sum;
    wait.held = player.money;
    wait.passed = passed;
    return wait;
}

// Waits only when a different quest is active. Both pointers are known to be set here, and text()
// and jobName() rely on that for this kind.
StepWait StepWait::behind(const std::shared_ptr<QuestDefinition>& quest, const PlayerDefinition& player) {
    const auto running = player.activeQuest();
    if (!quest || !running || running == quest) return {};
    StepWait wait;
    wait.kind = Kind::Job;
    wait.job = running;
    wait.waiting = quest;
    return wait;
}

StepWait StepWait::of(const std::shared_ptr<QuestDefinition>& quest, const PlayerDefinition& player) {
    if (!quest) return {};
    // Asked before the stage, so another active job is reported ahead of anything the stage itself
    // lacks.
    if (auto wait = behind(quest, player)) return wait;
    const auto stage = quest->currentStage();
    return stage ? stage->waitsOn(player) : StepWait{};
}

std::string StepWait::text(const PlayerDefinition& player) const {
    using qor::tools::HumanReadable;
    switch (kind) {
        case Kind::Navigation: {
            // The wait holds just the number, so the dock is looked up again and may be missing by
            // now.
            const auto* place = dockNumbered(dock);
            return player.skillShortfall(place ? place->name : "That place", PlayerDefinition::SKILL_NAVIGATION, needed);
        }
        case Kind::Money:
            return "You hold " + HumanReadable::formatMoney(held) + " and need " + (passed ? "over " : "") +
                   HumanReadable::formatMoney(needed) + ".";
        case Kind::Job:
            return waiting->name + " goes on once " + job->name + " is done or forfeited (Missions tab).";
        case Kind::None: break;
    }
    return "";
}

// Reads job only for the kind that sets it; other waits give an empty name.
std::string StepWait::jobName() const { return kind == Kind::Job ? job->name : ""; }

}  // namespace definitions::quest
