/*
 * Reproduces the lane test on a map's places and checks in advance which pair a lane would join.
 * One function finds the winning pair for a position; the other asks whether a given pair still
 * wins at its own midpoint under stricter limits. LaneBuilder relies on the second before it adds
 * a lane.
 */
#include "LaneBinding.h"

#include <cmath>
#include <numbers>

double LaneBinding::angleBetween(double x, double y, const Place& a, const Place& b) {
    double aa = std::atan2(a.y - y, a.x - x) * 180 / std::numbers::pi;
    double ab = std::atan2(b.y - y, b.x - x) * 180 / std::numbers::pi;
    // Directions of 170 and -170 degrees differ by 340, which the last line folds to the true 20.
    double d = std::fmod(std::fabs(aa - ab), 360.0);
    return d > 180 ? 360 - d : d;
}

std::optional<std::pair<int, int>> LaneBinding::bind(const std::vector<Place>& places, double x, double y) {
    std::vector<int> close;
    for (int i = 0; i < static_cast<int>(places.size()); ++i)
        if (std::hypot(places[i].x - x, places[i].y - y) < 400) close.push_back(i);
    std::optional<std::pair<int, int>> best;
    double bestLength = 0;
    for (int a : close)
        for (int b : close) {
            if (a == b || angleBetween(x, y, places[a], places[b]) <= 160) continue;
            double d = std::hypot(places[a].x - places[b].x, places[a].y - places[b].y);
            // Each pair comes up in both orders; the strict comparison keeps the first, so the
            // lower index leads and ties go to the earlier pair.
            if (!best || bestLength > d) {
                best = std::make_pair(a, b);
                bestLength = d;
            }
        }
    return best;
}

bool LaneBinding::bindsTo(const std::vector<Place>& places, int a, int b, Margin m) {
    const Place& pa = places[a];
    const Place& pb = places[b];
    double x = (pa.x + pb.x) / 2, y = (pa.y + pb.y) / 2;
    double length = std::hypot(pa.x - pb.x, pa.y - pb.y);
    // Both ends lie half the length from the midpoint. With the safe margin, a lane must be
    // shorter than 796.
    if (length / 2 >= 400 - m.reach) return false;
    std::vector<int> close;
    for (int i = 0; i < static_cast<int>(places.size()); ++i)
        if (std::hypot(places[i].x - x, places[i].y - y) < 400 + m.reach) close.push_back(i);
    for (int c : close)
        for (int d : close) {
            if (c >= d || (c == std::min(a, b) && d == std::max(a, b))) continue;
            if (angleBetween(x, y, places[c], places[d]) <= 160 - m.angle) continue;
            // At length 500 and margin 2, a rival of 501 refuses the lane and one of 502 does not.
            if (std::hypot(places[c].x - places[d].x, places[c].y - places[d].y) < length + m.length) return false;
        }
    return true;
}
