#include "qor/tools/ScreenRotation.h"

namespace qor::tools {

double ScreenRotation::r = 0;
double ScreenRotation::rotateProgress = 0;
double ScreenRotation::displayRotation = 0;

CORE_REGISTER(ScreenRotation) {
    b.property("r", +[](const ScreenRotation&) { return ScreenRotation::r; },
               +[](ScreenRotation&, double v) { ScreenRotation::r = v; });
    b.property("rotateProgress", +[](const ScreenRotation&) { return ScreenRotation::rotateProgress; },
               +[](ScreenRotation&, double v) { ScreenRotation::rotateProgress = v; });
    b.property("displayRotation", +[](const ScreenRotation&) { return ScreenRotation::displayRotation; },
               +[](ScreenRotation&, double v) { ScreenRotation::displayRotation = v; });
    b.method("update", [](ScreenRotation&, const std::vector<core::Dynamic>&) { ScreenRotation::update(); });
}

}  // namespace qor::tools
