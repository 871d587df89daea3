#pragma once
// Land at a planet (stay docked a little while), or pass a jump gate into another
// system. On the way the planet may be shown occupied, an ambush may wait near it, and
// hunters may be kept after the player.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageLandOnPlanet : public QuestStage {
public:
    CORE_CLASS(QuestStageLandOnPlanet, "definitions.quest.QuestStageLandOnPlanet", QuestStage)

    static constexpr double AMBUSH_DISTANCE = 200;
    static constexpr double HUNTER_SPEED = 0.8;

    QuestStageLandOnPlanet() { interruptsDialog = true; }

    int planet = 0;
    int ambushLevel = -1;    // below 1: no ambush
    int ambushDialog = -1;   // counted from 1; -1 for none
    int ambushFaction = -1;  // -1: pirates
    int chaseFrequency = 0;  // hunters kept on the map
    int chaseLevel = 0;
    int chaseFaction = -1;  // -1: pirates
    int occupiedLevel = 0;  // not 0: the planet is shown occupied
    int chaseEye = 0;       // not 0: the hunters search instead of chasing
    bool createdAmbush = false;
    bool setOccupied = false;

    // The solar system a jump gate leads into; 0 for a planet that is no gate.
    static int gateSystem(int gate);

    virtual void updateChasing();
    void update(QuestDefinition& quest) override;
    bool endsUntold() const override { return true; }

private:
    void springAmbush(const Planet& icon);
};

}  // namespace definitions::quest
