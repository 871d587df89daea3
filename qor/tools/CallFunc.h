#pragma once
// One row of the profiler's report: a name, its calls and their summed time in a period.

#include <string>

#include "core/Object.h"

namespace qor::tools {

class CallFunc : public core::Object {
public:
    CORE_CLASS(CallFunc, "qor.tools.CallFunc", core::Object)

    std::string name;
    int calls = 0;
    int time = 0;
};

}  // namespace qor::tools
