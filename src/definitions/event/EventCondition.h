#pragma once
// One test of a dock location's integer field by a planet event, written as the operation
// word and its integer arguments joined by "_": range_20_60 (from 20 to 60), min_30 (30 or
// below), max_70 (70 or above), equals_3. "min" and "max" name the bound the value must not
// pass the other way, as the event files have always been written.

#include <string>
#include <vector>

#include "core/Object.h"

namespace definitions::world {
class DockLocationDefinition;
}

namespace definitions::event {

class EventCondition : public core::Object {
public:
    CORE_CLASS(EventCondition, "definitions.event.EventCondition", core::Object)

    static constexpr int OPERATION_INVALID = -1;
    static constexpr int OPERATION_RANGE = 0;
    static constexpr int OPERATION_MIN = 1;
    static constexpr int OPERATION_MAX = 2;
    static constexpr int OPERATION_EQUALS = 3;

    std::string attribute;  // a dock location field name
    int operation = OPERATION_INVALID;
    std::vector<int> arguments;
    bool valid = false;  // integer arguments, as many as the operation takes

    static std::shared_ptr<EventCondition> create(const std::string& attribute, const std::string& conditionText);
    void construct(const std::string& attribute, const std::string& conditionText);

    virtual int parseOperation(const std::string& word) const;
    // An invalid condition never holds; one on a field the dock does not have always holds;
    // one on a field that is not an integer never does.
    virtual bool conditionMet(const world::DockLocationDefinition& dock) const;

private:
    bool compare(int value) const;
};

}  // namespace definitions::event
