#pragma once
// A planet event: a state a dock location is in for a while, which changes its market
// (prices, contraband, goods carrying the plague), may charge a docking fee and may stop
// the automatic repair; a chance panel tells the player about it. Each section of
// "quotes.dat" whose name holds "panic_" is one event: its conditions on the dock's fields
// decide where it may be picked, and its effects what it does. Plague events are picked
// instead from the player's records of infected goods traded at the dock.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "definitions/event/EventCondition.h"
#include "definitions/event/TargetEffect.h"

namespace qor::flash::display {
class Image;
}
namespace definitions::commodity {
class CommodityDefinition;
}

namespace definitions::event {

class PlagueRecord;

class EventDefinition : public core::Object {
public:
    CORE_CLASS(EventDefinition, "definitions.event.EventDefinition", core::Object)

    using Ptr = std::shared_ptr<EventDefinition>;
    using List = std::vector<Ptr>;

    int id = 0;  // the number in the section name: panic_7 gives 7
    std::string title;
    std::string text;
    std::shared_ptr<qor::flash::display::Image> portrait;
    std::vector<std::shared_ptr<EventCondition>> conditions;  // all must hold
    std::vector<std::shared_ptr<TargetEffect>> effects;
    int duration = 0;  // the longest effect's, in world ticks

    static Ptr create(const std::string& sectionName, const core::DynMap& section);
    void construct(const std::string& sectionName, const core::DynMap& section);

    // Whether the event does anything at all.
    virtual bool valid() const { return !effects.empty(); }
    virtual bool conditionsMet(const world::DockLocationDefinition& dock) const;
    // The factor of the first price change on the good (or on all goods); 1 without one.
    virtual double getPriceMultiplier(const commodity::CommodityDefinition& commodity) const;
    virtual bool isIllegal(const commodity::CommodityDefinition& commodity) const;
    virtual bool isInfectedByName(const std::string& shortName) const;
    virtual bool isInfected(const commodity::CommodityDefinition& commodity) const;
    virtual bool isPlagueEvent() const;
    virtual bool disablesAutoRepair() const;
    virtual bool chargesDockingFee() const;
    // The sum of every fee.
    virtual double getDockingFee() const;

    // Every valid event of "quotes.dat", read on the first call; none without the file.
    static const List& getEvents();
    // A random event whose conditions hold at the dock, each equally likely; or null.
    static Ptr pickEvent(const world::DockLocationDefinition& dock);
    // A random event infecting the records' goods, weighted by the records it matches; or null.
    static Ptr pickPlagueEvent(const std::vector<std::shared_ptr<PlagueRecord>>& records);

    static std::shared_ptr<List> _events;  // none until the first request
    static void reset();                   // forgets the events (for tests)

private:
    bool hasEffect(int kind) const;
    bool hasEffectOn(int kind, const std::string& shortName) const;
};

}  // namespace definitions::event
