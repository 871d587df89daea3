#pragma once
// Collision zones and point lists written as coordinate pairs, for the zone tests.

#include <initializer_list>
#include <memory>
#include <utility>

#include "qor/game/CollisionZone.h"
#include "qor/tools/Point.h"

namespace zone_shapes {

inline qor::game::CollisionZone::Points points(std::initializer_list<std::pair<double, double>> xy) {
    qor::game::CollisionZone::Points out;
    for (auto [x, y] : xy) out.push_back(qor::tools::Point::create(x, y));
    return out;
}

inline std::shared_ptr<qor::game::CollisionZone> zone(std::initializer_list<std::pair<double, double>> xy) {
    return qor::game::CollisionZone::initFromArray(points(xy));
}

inline const std::initializer_list<std::pair<double, double>> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

}  // namespace zone_shapes
