#pragma once
// One value of the world state's timed-data store, stamped with the world tick at which it
// was stored.

#include "core/Dynamic.h"
#include "core/Object.h"

namespace base {

class TimedDataItem : public core::Object {
public:
    CORE_CLASS(TimedDataItem, "base.TimedDataItem", core::Object)

    core::Dynamic data;  // what the caller stored; null is a value like any other
    int worldTime = 0;
};

}  // namespace base
