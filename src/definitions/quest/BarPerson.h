#pragma once
// One patron of a bar: a name and an occupation drawn from a template of "bar.dat", the
// template's position (which numbers the fallback portrait), and, for mission givers, the
// mission offered or the quest stage spoken for. A patron who offers a mission is saved
// with it, so the shown name and occupation survive a reload; the template's names list and
// the mission links do not.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace definitions::quest {

class QuestDefinition;
class QuestStage;

class BarPerson : public core::Object {
public:
    // Registered as "base.BarPerson", its name before it moved here: profiles save it with their
    // missions (docs/architecture.md, names registered under another package).
    CORE_CLASS(BarPerson, "base.BarPerson", core::Object)

    static constexpr int SORT_RANGE = 100000;

    static std::shared_ptr<BarPerson> create();
    // Draws the bar's ordering number.
    void construct();

    std::shared_ptr<const std::vector<std::string>> names;  // the template's list, shared
    std::string name;
    std::string occupation;
    int chance = 0;
    int cost = 0;
    int information = 0;
    int frameNumber = 0;  // the template's record position; portrait frameNumber + 1 stands in
    std::shared_ptr<definitions::quest::QuestDefinition> quest;
    std::shared_ptr<definitions::quest::QuestStage> questStage;
    int planetNumber = 0;  // the dock location whose bar shows the patron
    int sortNumber = 0;    // the bar's order of its patrons

    // Everything but the mission links.
    virtual std::shared_ptr<BarPerson> copy() const;
};

}  // namespace definitions::quest
