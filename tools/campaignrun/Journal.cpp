/*
 * Compares the captain's record with what was seen the tick before, and prints and stores only the
 * changes. watch() runs the quest, battle and hull watchers and samples the money; each watcher
 * keeps its own memory of the last state. battleBegun() opens a battle record, which
 * watchBattles() closes when a won, lost or fled counter rises.
 */
#include "Journal.h"

#include <algorithm>

#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStage.h"
#include "definitions/quest/QuestStageComplete.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "qor/data/DataFile.h"
#include "qor/resource/FilePackage.h"

namespace campaign {

using definitions::character::PlayerDefinition;

void Journal::watch(int tick, const PlayerDefinition* player) {
    if (!player) return;
    watchQuests(tick, *player);
    watchBattles(tick, *player);
    watchHull(tick, *player);
    // One sample per period. If the first comes at tick 25000, the size test passes again at 25001
    // (2 > 0), and only the comparison with the last sample's period stops a second one.
    if (tick / MONEY_PERIOD > static_cast<int>(money_.size()) - 1 || money_.empty())
        if (money_.empty() || tick / MONEY_PERIOD != money_.back().first / MONEY_PERIOD) money_.emplace_back(tick, player->money);
}

void Journal::watchQuests(int tick, const PlayerDefinition& player) {
    for (const auto& quest : player.quests) {
        if (!quest) continue;
        const int index = quest->stage;
        const auto it = seen_.find(quest->templateNumber);
        // Any change of index is reported, a step back included.
        if (it != seen_.end() && it->second == index) continue;
        // Stored before the range check, so an index out of range is passed over once and in
        // silence.
        seen_[quest->templateNumber] = index;
        if (index < 0 || static_cast<std::size_t>(index) >= quest->stages.size()) continue;
        const auto& names = stageNames(quest->templateNumber);
        const std::string name = static_cast<std::size_t>(index) < names.size() ? names[static_cast<std::size_t>(index)] : "?";
        // The index is stored from 1 for reading: stage 0 of 5 is printed as 1/5.
        Stage s{tick, quest->name, name, index + 1,
                static_cast<int>(quest->stages.size()), !quest->mainQuest};
        stages_.push_back(s);
        std::fprintf(out_, "%sstage %d/%d %s at tick %d%s%s\n", s.side ? "  side quest " : "", s.index, s.count,
                     s.stage.c_str(), tick, s.side ? " (" : "", s.side ? (s.quest + ")").c_str() : "");
        std::fflush(out_);
    }
    for (const int number : player.finishedQuests) {
        if (std::find(finishedSeen_.begin(), finishedSeen_.end(), number) != finishedSeen_.end()) continue;
        finishedSeen_.push_back(number);
        // Number 0 is the main campaign and the rest count as side quests. Setting finishedTick_
        // here keeps the test at the end of this method from printing the line again.
        if (number == 0) {
            finishedTick_ = tick;
            std::fprintf(out_, "campaign finished at tick %d\n", tick);
        } else {
            ++sideFinished_;
            const auto quest = definitions::quest::QuestDefinition::getSpecific(number);
            std::fprintf(out_, "  side quest finished at tick %d: %s\n", tick, quest ? quest->name.c_str() : "?");
        }
        std::fflush(out_);
    }
    // The story's last step is an ending that stays the current step: reaching it ends the
    // campaign.
    const bool ending = std::any_of(player.quests.begin(), player.quests.end(), [](const auto& quest) {
        return quest && quest->mainQuest &&
               std::dynamic_pointer_cast<definitions::quest::QuestStageComplete>(quest->currentStage()) != nullptr;
    });
    if ((player.campaign_completed || ending) && finishedTick_ < 0) {
        finishedTick_ = tick;
        std::fprintf(out_, "campaign finished at tick %d\n", tick);
    }
}

const std::vector<std::string>& Journal::stageNames(int templateNumber) {
    if (names_.empty()) {
        // The two quest files in the order the game reads them, and their first numbers.
        const std::pair<const char*, int> files[] = {{"quests_derader.dat", 0}, {"quests_galili.dat", 100}};
        for (const auto& [file, first] : files) {
            const auto bytes = qor::resource::FilePackage::getFile(file);
            if (!bytes) continue;
            const auto tree = qor::data::DataFile::create(bytes);
            for (std::size_t i = 0; i < tree->children.size(); ++i) {
                // A quest's number is its file's first number plus its position, so the third
                // quest of the second file is 102.
                auto& list = names_[first + static_cast<int>(i)];
                for (const auto& stage : tree->children[i]->children) list.push_back(stage->name);
            }
        }
    }
    // An unknown number gets an empty list inserted, so the reference stays valid and the caller
    // prints "?".
    return names_[templateNumber];
}

void Journal::watchBattles(int tick, const PlayerDefinition& player) {
    const auto report = [&](int now, int& mine, const char* what) {
        // A counter that rises by more than one between two looks is still reported once.
        if (now <= mine) return;
        mine = now;
        std::string length;
        // Only a battle still open gets the outcome and a length; without one the line is printed
        // with no length.
        if (!battles_.empty() && battles_.back().ended < 0) {
            auto& battle = battles_.back();
            battle.ended = tick;
            battle.outcome = what;
            // Whole seconds at 100 ticks each: 1250 ticks print as 12 s.
            length = " after " + std::to_string((tick - battle.begun) / 100) + " s";
        }
        const auto* hull = player.ships.empty() ? nullptr : player.ships.front().get();
        std::fprintf(out_, "  battle %s at tick %d%s (money %d, hull %s %d/%d)\n", what, tick, length.c_str(), player.money,
                     hull ? hull->name.c_str() : "none", hull ? static_cast<int>(hull->health) : 0,
                     hull ? static_cast<int>(hull->totalHealth) : 0);
    };
    // Should two counters rise in the same tick, the first reported here takes the open battle.
    report(player.battlesWon, won_, "won");
    report(player.battlesLost, lost_, "lost");
    report(player.battlesFled, fled_, "fled");
}

// An escape pod after a lost ship, and the hull the captain flies again after it.
void Journal::watchHull(int tick, const PlayerDefinition& player) {
    const auto* hull = player.ships.empty() ? nullptr : player.ships.front().get();
    const bool pod = dynamic_cast<const definitions::ship::ShipDefinitionEscape*>(hull) != nullptr;
    // With no ship at all the last state is kept; otherwise the gap between losing a pod and
    // getting a hull would read as being afloat.
    if (pod == inPod_ || !hull) return;
    inPod_ = pod;
    if (pod) {
        ++pods_;
        std::fprintf(out_, "  in an escape pod at tick %d (money %d)\n", tick, player.money);
    } else {
        afloat_.push_back(tick);
        std::fprintf(out_, "  afloat again in a %s at tick %d (money %d)\n", hull->name.c_str(), tick, player.money);
    }
    std::fflush(out_);
}

void Journal::battleBegun(int tick) {
    // A battle that ended without a count (a story fight cut short) is closed here.
    if (!battles_.empty() && battles_.back().ended < 0) battles_.back().ended = tick;
    // An end of -1 marks the battle as open, which is what watchBattles() looks for.
    battles_.push_back({tick, -1, {}});
}

void Journal::hostileContact(int tick, const std::string& who) {
    if (firstContact_ >= 0) return;
    firstContact_ = tick;
    std::fprintf(out_, "first hostile contact at tick %d (%s)\n", tick, who.c_str());
    std::fflush(out_);
}

void Journal::note(int tick, const std::string& line) {
    std::fprintf(out_, "  %d: %s\n", tick, line.c_str());
    std::fflush(out_);
}

// Searches from the newest entry back, skipping side quests, so a side job taken later does not
// hide where the story stands.
std::string Journal::lastStage() const {
    for (auto it = stages_.rbegin(); it != stages_.rend(); ++it)
        if (!it->side) return "stage " + std::to_string(it->index) + "/" + std::to_string(it->count) + " " + it->stage;
    return "no stage";
}

}  // namespace campaign
