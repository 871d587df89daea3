#pragma once
// An empty engine class, kept registered by name.

#include "core/Object.h"

namespace qor::tools {

class AGI : public core::Object {
public:
    CORE_CLASS(AGI, "qor.tools.AGI", core::Object)
};

}  // namespace qor::tools
