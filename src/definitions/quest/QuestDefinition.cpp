#include "definitions/quest/QuestDefinition.h"

#include "base/BarPerson.h"
#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

std::vector<QuestDefinition::Ptr> QuestDefinition::getQuestsForPlanet(int) {
    // No quest table yet: no bar offers a side mission.
    return {};
}

QuestDefinition::People QuestDefinition::getBarPeople(int port) const {
    if (barPerson && barPerson->planetNumber == port) return {barPerson};
    return {};
}

QuestDefinition::Ptr QuestDefinition::copyForNewQuest() const {
    auto copy = std::make_shared<QuestDefinition>();
    copy->templateNumber = templateNumber;
    copy->mainQuest = mainQuest;
    copy->name = name;
    copy->reward = reward;
    copy->fakeReward = fakeReward;
    copy->barName = barName;
    copy->barOccupation = barOccupation;
    copy->stages = stages;
    copy->acceptDialog = acceptDialog;
    copy->dialogFile = dialogFile;
    copy->planet = planet;
    return copy;
}

CORE_REGISTER(QuestDefinition) {
    CORE_SAVE(QuestDefinition, templateNumber, mainQuest);
    CORE_ADD_FIELDS(QuestDefinition, name, reward, fakeReward, accepted, barPerson, barName, barOccupation, stage,
                    stages, branch, acceptDialog, dialogFile, planet)
}

}  // namespace definitions::quest
