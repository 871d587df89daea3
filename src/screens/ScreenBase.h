#pragma once
// An empty base for screens, kept for the class registry.

#include "core/Object.h"

namespace screens {

class ScreenBase : public core::Object {
public:
    CORE_CLASS(ScreenBase, "screens.ScreenBase", core::Object)
};

}  // namespace screens
