#pragma once
// Reads the running quest's current stage, the one the tracker and the Missions tab show,
// into the errand it asks for.

#include "Errand.h"

namespace definitions::character {
class PlayerDefinition;
}
namespace definitions::quest {
class QuestDefinition;
class QuestStage;
}

namespace campaign {

class Goal {
public:
    // The errand of the active quest's stage; Kind::None without one.
    static Errand current(const definitions::character::PlayerDefinition& player);
    // The dock of the bar where the quest was given (-1 when unknown).
    static int giverDock(const definitions::quest::QuestDefinition& quest);

private:
    static Errand read(const definitions::quest::QuestStage& stage, const definitions::quest::QuestDefinition& quest);
    static std::vector<int> numbers(const std::string& list);
    static std::vector<std::string> words(const std::string& list, char separator = ',');
};

}  // namespace campaign
