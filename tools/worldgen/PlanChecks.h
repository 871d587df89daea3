#pragma once
// The rules the galaxy plan must keep before its files are written: the dock numbers the
// game's code names, lanes that bind where they are meant to, paired gates, a home cluster
// a new captain can fly and trade in, markets whose goods find buyers nearby, no
// contraband on lawful worlds, faction levels rising system by system, hazard settings
// that never take more than a tenth of a hull at once, and texts the record files can hold.

#include <string>
#include <vector>

#include "GalaxyPlan.h"

class PlanChecks {
public:
    // Every broken rule, one line each; empty when the plan is sound.
    static std::vector<std::string> run(const GalaxyPlan& plan);

    // The docks of the home cluster: unlocked for a new captain, flown at Navigation 1.
    static const std::vector<int>& homeCluster();

private:
    explicit PlanChecks(const GalaxyPlan& plan) : plan_(plan) {}

    void numbering();
    void fixedDocks();
    void gates();
    void lanes(const SpaceMap& map);
    void reach();
    void markets();
    void homeTrade();
    void factionLevels();
    void phenomena(const SpaceMap& map);
    void battleMarks();
    void texts(const SpaceMap& map);
    void overview();

    void expectDock(int number, const std::string& kind, const std::string& what);
    void problem(const std::string& text) { problems_.push_back(text); }

    const GalaxyPlan& plan_;
    std::vector<std::string> problems_;
};
