#pragma once
// A name in the class registry only; the engine draws through the batched sprites.

#include "core/Object.h"

namespace qor {

class GLDisplay : public core::Object {
public:
    CORE_CLASS(GLDisplay, "qor.GLDisplay", core::Object)
};

}  // namespace qor
