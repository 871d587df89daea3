#pragma once
// The display-rotation state: three numbers and a per-tick step that the frame loop calls.
// The desktop game never rotates its screen, so the step does nothing and the numbers stay
// 0 unless written by name.

#include "core/Object.h"

namespace qor::tools {

class ScreenRotation : public core::Object {
public:
    CORE_CLASS(ScreenRotation, "qor.tools.ScreenRotation", core::Object)

    static double r;
    static double rotateProgress;
    static double displayRotation;

    static void update() {}
    static void reset() { r = rotateProgress = displayRotation = 0; }  // for tests
};

}  // namespace qor::tools
