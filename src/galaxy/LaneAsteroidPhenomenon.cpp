/*
 * Places an asteroid field by a trade lane and keeps it wandering there until a hit ends it. The
 * field and its lane are tied by a counter on the lane, raised in construct and lowered in
 * dispose. _init picks the anchor and wander radius that _update then steers by. The destruction
 * is handled within a single update, which also reports the field to its manager.
 */
#include "galaxy/LaneAsteroidPhenomenon.h"

#include <algorithm>

#include "core/PlainRandom.h"
#include "galaxy/PhenomenonManager.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/TradeLane.h"
#include "objects/Effect.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Random.h"

namespace galaxy {

using qor::tools::Point;

const std::vector<std::string> LaneAsteroidPhenomenon::asteroids = {"asteroid_field.png", "asteroid_fielda.png",
                                                                    "asteroid_fieldb.png"};

std::shared_ptr<LaneAsteroidPhenomenon> LaneAsteroidPhenomenon::create(const Manager& manager, const Kind& definition,
                                                                       const std::shared_ptr<TradeLane>& lane) {
    auto p = std::make_shared<LaneAsteroidPhenomenon>();
    p->construct(manager, definition, lane);
    return p;
}

void LaneAsteroidPhenomenon::construct(const Manager& manager, const Kind& definition,
                                       const std::shared_ptr<TradeLane>& l) {
    BasePhenomenon::construct(manager, definition);
    lane = l;
    // Counts this field on its lane; dispose takes the count back, so the two must stay paired.
    if (lane) ++lane->asteroids;
}

std::shared_ptr<Point> LaneAsteroidPhenomenon::lanePoint(const TradeLane& lane, double f) {
    // Clamping moves outer fractions to the nearest end instead of rescaling them: 0.1 becomes
    // 0.25, while 0.6 stays.
    f = std::clamp(f, LANE_START, LANE_END);
    return Point::interpolate(*lane.planetA->position, *lane.planetB->position, f);
}

// Keeps only the reach of the base set-up; the field starts shown, alive, at an anchor a
// random distance within its wander radius from a point of its lane.
void LaneAsteroidPhenomenon::_init() {
    const auto& picture = asteroids[static_cast<std::size_t>(qor::tools::Random::randInt2(3))];
    getHelper()->animate(qor::resource::Resources::getImageArray(picture));
    BasePhenomenon::_init();
    // Alpha and state are set after the base set-up so that these values are the ones that stand.
    setAlpha(1);
    state = STATE_LIVING;
    radius = MIN_RADIUS + RADIUS_SPREAD * core::PlainRandom::next();
    if (lane && lane->planetA && lane->planetB) anchor = lanePoint(*lane, core::PlainRandom::next());
    Point offset;
    randomDirection(offset);
    // The offset needs the plain radius, so this must come before the squaring below.
    offset.scale(core::PlainRandom::next() * radius);
    anchor->offset(offset.x, offset.y);
    position->x = anchor->x;
    position->y = anchor->y;
    randomDirection(*direction);
    // Squared to compare directly with distanceSquared in _update: a radius of 50 is kept as 2500.
    radius = radius * radius;
}

void LaneAsteroidPhenomenon::_update() {
    if (!stepPhenomenon()) return;
    if (state == STATE_DYING) {
        // Leaving the dying state at once means the explosion and the report to the manager happen
        // a single time.
        state = STATE_DEAD;
        const double u = core::PlainRandom::next();
        const double v = core::PlainRandom::next();
        objects::Effect::createExplosion(position->x + 2 * u - 1, position->y + 2 * v - 1);
        if (const auto m = manager.lock()) m->phenomenonFinished(self<BasePhenomenon>());
        return;
    }
    // Outside the radius a new random direction is drawn on each update, not one aimed at the
    // anchor, so the field may stray a little before it turns back.
    if (visible() && Point::distanceSquared(*position, *anchor) > radius) randomDirection(*direction);
}

bool LaneAsteroidPhenomenon::visible() { return lane && lane->visible(); }

void LaneAsteroidPhenomenon::dispose() {
    BasePhenomenon::dispose();
    if (lane) --lane->asteroids;
}

// Needs both a target under the field and damage dealt; covering a ship isn't enough.
bool LaneAsteroidPhenomenon::finished() { return targets && !targets->empty() && damaged(); }

void LaneAsteroidPhenomenon::cleanUp() {
    BasePhenomenon::cleanUp();
    lane = nullptr;
}

CORE_FIELDS(LaneAsteroidPhenomenon, lane, radius, anchor)

}  // namespace galaxy
