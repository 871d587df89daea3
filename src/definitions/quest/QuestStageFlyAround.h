#pragma once
// Stay out flying for a counted time, with dialogs at set remaining times and an
// optional countdown on screen. The count starts once the ship has been on the map and
// stands still while a panel, prompt or dialog is open.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageFlyAround : public QuestStage {
public:
    CORE_CLASS(QuestStageFlyAround, "definitions.quest.QuestStageFlyAround", QuestStage)

    int time = 0;  // counted ticks to stay out
    int showCountdown = 0;
    std::string countdownTimes;    // remaining counts at which dialogs open
    std::string countdownDialogs;  // their dialog numbers, counted from 1
    int ticks = 0;
    bool hasTakenOff = false;
    std::vector<bool> createdDialogs;

    std::string getTimeDisplay() override;
    void update(QuestDefinition& quest) override;

private:
    struct Countdown {
        int remaining = 0;
        int dialog = 0;
    };
    std::vector<Countdown> countdowns_;  // the two lists read once, bad entries left out
    bool countdownsRead_ = false;

    void readCountdowns();
};

}  // namespace definitions::quest
