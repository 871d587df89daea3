/*
 * Derives a dock's Navigation level either from its navpoints or, for certain pictures, from its
 * distance to a reference dock.
 */
#include "NavigationRules.h"

#include <cmath>

namespace {

bool pictureIn(const Place& p, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (p.picture == n) return true;
    return false;
}

}  // namespace

int NavigationRules::fromNavpoints(int navpoints) {
    // The fraction is cut off: 10 navpoints give 6.25 and so level 6, while 0 or 1 would give 0
    // and are raised to 1.
    int level = static_cast<int>(navpoints * 0.625);
    return level < 1 ? 1 : level;
}

bool NavigationRules::distanceBased(const Place& p) {
    // Dock 1013 is exempt from the first group and keeps its navpoints level.
    return (pictureIn(p, {"planet0010.png", "planet0011.png", "planet0012.png", "planet0013.png"}) && p.number() != 1013) ||
           pictureIn(p, {"planet0042.png", "planet0043.png", "planet0044.png", "planet0045.png", "planet0046.png"});
}

int NavigationRules::referenceDock(int system) {
    switch (system) {
        case 2: return 1025;
        case 3: return 2004;
        case 4: return 3004;
        default: return 3;
    }
}

int NavigationRules::baseLevel(int system) {
    switch (system) {
        case 2: return 6;
        case 3: return 10;
        case 4: return 14;
        default: return 0;
    }
}

int NavigationRules::required(const GalaxyPlan& plan, const Place& p) {
    if (!distanceBased(p)) return fromNavpoints(p.navpoints);
    const Place* reference = plan.dock(referenceDock(p.system));
    // Without a reference dock the distance is taken from the map's origin.
    double rx = reference ? reference->x : 0, ry = reference ? reference->y : 0;
    double dist = std::hypot(p.x - rx, p.y - ry);
    // In system 2, a place 1500 units away needs 5 + 6 = 11.
    return static_cast<int>(dist / 3000 * 10) + baseLevel(p.system);
}
