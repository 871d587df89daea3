#include "qor/tools/Misc.h"

#include "core/Number.h"
#include "qor/tools/Interpolation.h"

namespace qor::tools {

int Misc::mapLevelToProbability(int wantedLevel, int candidateLevel) {
    double l = wantedLevel, k = candidateLevel;
    if (k < l / 2) return 1;
    if (l < k) return 0;
    // Wanted level 0 with a candidate of 0 is the equal-level case (0 / 0 has no weight).
    double x = wantedLevel == 0 ? 0.0 : Interpolation::lockValue((l - k) / l, 0, 1);
    double y = 1 - (x - 0.5) * (x - 0.5);
    return core::toInt32(Interpolation::linearInterpolateLock(5, 100000, y));
}

CORE_REGISTER(Misc) {
    b.method("mapLevelToProbability", &Misc::mapLevelToProbability);
}

}  // namespace qor::tools
