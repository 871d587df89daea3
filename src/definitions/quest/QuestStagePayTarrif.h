#pragma once
// Pay a tariff on docking at a planet; a player who cannot pay is shown a dialog and sent
// off, and asked again on the next visit.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStagePayTarrif : public QuestStage {
public:
    CORE_CLASS(QuestStagePayTarrif, "definitions.quest.QuestStagePayTarrif", QuestStage)

    QuestStagePayTarrif() { interruptsDialog = true; }

    int planet = 0;
    int tarrif = 0;
    int sufficientDialog = 0;    // counted from 1
    int insufficientDialog = 0;  // counted from 1
    bool dockedSceneLeaving = false;

    void update(QuestDefinition& quest) override;
    StepWait waitsOn(const character::PlayerDefinition& player) override;
};

}  // namespace definitions::quest
