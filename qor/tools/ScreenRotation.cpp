/*
 * Gives the three rotation numbers their storage, ties their reset to the static reset hook, and
 * registers them and the step so that they can be reached by name.
 */
#include "qor/tools/ScreenRotation.h"

#include "core/StaticReset.h"

namespace qor::tools {

double ScreenRotation::r = 0;
double ScreenRotation::rotateProgress = 0;
double ScreenRotation::displayRotation = 0;
CORE_RESET(ScreenRotation::reset);

CORE_REGISTER(ScreenRotation) {
    b.staticField("r", &ScreenRotation::r);
    b.staticField("rotateProgress", &ScreenRotation::rotateProgress);
    b.staticField("displayRotation", &ScreenRotation::displayRotation);
    b.method("update", &ScreenRotation::update);
}

}  // namespace qor::tools
