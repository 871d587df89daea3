#pragma once
// Search a planet with pods sent down from the port; alternate planets give a find
// of their own, told in a prompt that sends the ship off, without ending the stage. Each
// alternate is searched once.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageSearch : public QuestStage {
public:
    CORE_CLASS(QuestStageSearch, "definitions.quest.QuestStageSearch", QuestStage)

    QuestStageSearch() { interruptsDialog = true; }

    int planet = 0;
    std::string header;
    std::string text;
    std::string alternatePlanets;  // comma list; empty entries name nothing
    std::string alternateHeader;
    std::string alternateText;
    std::string alternatesSearched;  // "1" or "0" per alternate, in order

    virtual bool validPlanet(int planetNumber);
    virtual void updateDocked();
    virtual void createSearchPods();
    virtual void setPlanetSearched(int planetNumber);

    bool effectsPlanet(int planetNumber) override;
    bool handlePlanetPod(bool mining, int planetNumber) override;
    void update(QuestDefinition& quest) override;

    // The alternates that name a planet, in order.
    std::vector<int> alternates() const;
    // One flag per alternate, "0" where none is stored.
    std::vector<std::string> searchedFlags(std::size_t count) const;

private:
    SplitCache alternatesList_, flagsList_;
    std::vector<int> markedAlternates_;  // read from the list each tick without allocating
};

}  // namespace definitions::quest
