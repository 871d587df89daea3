#pragma once
// Reads a galaxy plan: every "*.txt" of a folder, in name order, made of sections
//   [goods]                 the commodities' short names, the contraband, the starters
//   [economy NAME]          what a kind of market makes and needs
//   [phenomena NAME]        a set of the 33 hazard settings, by their record names
//   [faction N]             the state name and sayings of faction N's worlds
//   [adverts]               advert lines for living places that have none of their own
//   [overview]              the map of the eight systems
//   [system N]              a solar system's record (scale= shrinks or stretches the
//                           positions of its places, fields and battle marks)
//   [place S:I]             the place of system S with index I (dock (S - 1) * 1000 + I)
//   [field S:NAME]          a stretch of small places drawn by FieldFiller
// and returns the plan with every place numbered and its texts complete.

#include <map>
#include <string>
#include <vector>

#include "GalaxyPlan.h"
#include "PlanSection.h"

class PlanReader {
public:
    static GalaxyPlan read(const std::string& folder);
    static GalaxyPlan fromSections(const std::vector<PlanSection>& sections);

private:
    struct Faction {
        std::string state;
        std::vector<std::string> quotes;
    };

    explicit PlanReader(const std::vector<PlanSection>& sections) : sections_(sections) {}
    GalaxyPlan run();

    void readGoods(const PlanSection& s);
    void readEconomy(const PlanSection& s);
    void readFaction(const PlanSection& s);
    void readAdverts(const PlanSection& s);
    std::string advertFor(const Place& p) const;
    void readMap(SpaceMap& map, const PlanSection& s, int number);
    void readOverview(const PlanSection& s);
    void readPlace(const PlanSection& s);
    void readPlaceTexts(Place& p, const PlanSection& s);
    void fillFields();
    void completeTexts(Place& p);
    static std::map<std::string, std::string> phenomenaOf(const PlanSection& preset);
    const PlanSection& phenomenaNamed(const PlanSection& owner, const std::string& name) const;

    const std::vector<PlanSection>& sections_;
    GalaxyPlan plan_;
    std::map<int, Faction> factions_;
    std::map<std::string, std::vector<std::string>> adverts_;  // "needs", "makes", "quiet"
    std::vector<const PlanSection*> fields_;
};
