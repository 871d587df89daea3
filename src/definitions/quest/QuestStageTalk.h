#pragma once
// Talk to one or more people in the bars of given planets. The people are parallel comma
// lists (planet, name, occupation, talk texts split at "~", progress, unlocking and early
// ending flags); a single person ends the stage at the first conversation, several end it
// once all are talked to (or one with an early ending), as soon as the bar is left or 500
// ticks later. A dormant dialog may open after a while on the map.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageTalk : public QuestStage {
public:
    CORE_CLASS(QuestStageTalk, "definitions.quest.QuestStageTalk", QuestStage)

    static constexpr int DONE_DELAY = 500;
    static constexpr int PORTRAIT_FRAMES[] = {7, 5, 6, 17, 25};

    std::string planet;  // one planet number per person
    std::string name;
    std::string occupation;
    std::string talkText;  // split at "~"
    std::string frame;     // read and kept
    std::string donePeople;
    int dormantTime = 0;  // map ticks before the dormant dialog; 0 for none
    int dormantDialog = 0;
    std::string unlocksPlanet;
    std::string unlocked;
    std::string earlyEnding;

    virtual bool noBarPanel();
    virtual bool planetValid(int planetNumber);
    virtual bool nameCorrect(const std::string& personName);

    People getBarPeople(int planetNumber) override;
    std::string overrideText(const std::string& personName) override;
    void update(QuestDefinition& quest) override;

private:
    std::vector<int> planetNumbers_;  // the planet list, read once
    bool planetsRead_ = false;
    SplitCache planets_, names_, done_, unlocked_;

    bool locked(const std::vector<std::string>& flags, std::size_t i) const;
    std::shared_ptr<definitions::quest::BarPerson> makePerson(const std::string& personName, const std::string& job);
    void updateOnMap();
    void updateInPort();
};

}  // namespace definitions::quest
