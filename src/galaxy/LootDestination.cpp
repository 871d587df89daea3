/*
 * Picks where loot drifts to by drawing a random far point and testing lanes against the line to
 * it. addToEncounter runs the search: it builds a Search, offers it each lane of the encounter,
 * and appends the result. The best point starts as the far point, so a search in which no lane
 * qualifies still gives a valid destination.
 */
#include "galaxy/LootDestination.h"

#include <cmath>

#include "core/PlainRandom.h"
#include "definitions/PlayerBattleData.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/TradeLane.h"
#include "qor/tools/CollisionMath.h"
#include "qor/tools/Point.h"

namespace galaxy {

using qor::tools::Point;

std::shared_ptr<LootDestination> LootDestination::create(const std::shared_ptr<TradeLane>& lane,
                                                         const std::shared_ptr<Point>& point) {
    auto destination = std::make_shared<LootDestination>();
    destination->trade_lane = lane;
    destination->point = point;
    return destination;
}

LootDestination::Search::Search(const Point& from, double minAlong, double maxAlong)
    : from_(from), minAlong_(minAlong), maxAlong_(maxAlong) {
    double x = 2 * core::PlainRandom::next() - 1, y = 2 * core::PlainRandom::next() - 1;
    const double length = FAR_DISTANCE + FAR_SPREAD * core::PlainRandom::next();
    const double size = std::sqrt(x * x + y * y);
    if (size == 0) x = 1;  // no direction drawn: along x
    // Scales the drawn direction to the chosen length: (0.3, 0.4) has size 0.5, so a length of
    // 2000 gives a scale of 4000 and the point (1200, 1600).
    const double scale = length / (size == 0 ? 1 : size);
    farX_ = bestX_ = x * scale;
    farY_ = bestY_ = y * scale;
}

void LootDestination::Search::offer(const std::shared_ptr<TradeLane>& lane) {
    if (!lane || lane->_removed || lane->isDangerous || !lane->planetA || !lane->planetB) return;
    const Point& a = *lane->planetA->position;
    const Point& b = *lane->planetB->position;
    double along = 0, alongLane = 0;
    if (!qor::tools::CollisionMath::segmentsIntersect(from_.x, from_.y, farX_, farY_, a.x, a.y, b.x, b.y, along,
                                                      alongLane))
        return;
    if (along < minAlong_ || along > maxAlong_) return;
    // From (0, 0) to (1200, 1600), a crossing at 0.25 lies at (300, 400), 500 units out.
    const double x = from_.x + (farX_ - from_.x) * along, y = from_.y + (farY_ - from_.y) * along;
    const double d = std::hypot(x - from_.x, y - from_.y);
    if (d < MIN_LANE_DISTANCE) return;
    // On equal distances the lane offered first is kept.
    if (bestLane_ && d >= bestDistance_) return;
    bestLane_ = lane;
    bestDistance_ = d;
    bestX_ = x;
    bestY_ = y;
}

std::shared_ptr<LootDestination> LootDestination::Search::result() const {
    // The lane is null here when no offer was accepted.
    return create(bestLane_, Point::create(bestX_, bestY_));
}

void LootDestination::addToEncounter(definitions::PlayerBattleData& encounter) {
    if (!encounter.takesLootDestination()) return;
    // Search keeps a reference to this point, so the point must outlive it.
    Search search(*encounter.middle_position);
    // An entry that isn't a TradeLane casts to null, which offer skips.
    if (encounter.tradelanes)
        for (const auto& lane : *encounter.tradelanes) search.offer(std::dynamic_pointer_cast<TradeLane>(lane));
    encounter.loot_destinations->push_back(search.result());
}

CORE_FIELDS(LootDestination, trade_lane, point)

}  // namespace galaxy
