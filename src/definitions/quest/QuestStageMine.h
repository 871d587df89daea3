/*
 * Declares a stage whose docked steps are virtual, so that a subclass can change where and how the
 * pods are sent.
 */
#pragma once
// Mine a planet with pods sent down from the port.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageMine : public QuestStage {
public:
    CORE_CLASS(QuestStageMine, "definitions.quest.QuestStageMine", QuestStage)

    QuestStageMine() { interruptsDialog = true; }

    int planet = 0;
    std::string header;
    std::string text;

    // Asked only before launching; handlePlanetPod compares with planet itself, so an override
    // here does not change which pod ends the stage.
    virtual bool validPlanet(int planetNumber) { return planetNumber == planet; }
    virtual void updateDocked();
    virtual void createMiningPods();

    bool handlePlanetPod(bool mining, int planetNumber) override;
    void update(QuestDefinition& quest) override;
};

}  // namespace definitions::quest
