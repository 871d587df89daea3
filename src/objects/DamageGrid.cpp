#include "objects/DamageGrid.h"

#include "objects/Actor.h"
#include "objects/Asteroid.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"

namespace objects {

namespace {
constexpr double CELL_SIZE = 64;
// The table of cells that repeats across the plane: 2,048 by 2,048 pixels, more than a
// battle's field.
constexpr int TABLE_COLUMNS = 32;
constexpr int TABLE_ROWS = 32;
// Side 0, side 1, any other side, and the actors listed since the filing: placed by their
// maker after they were listed, they are tested wherever they are until they are filed.
constexpr int OTHER_SIDES = 2, WAITING = 3, BUCKETS = 4;
constexpr int MOST_CELLS_FILED = 64;  // a larger actor is near every point instead
// Added to the reach of a point's search so that a rectangle that touches it exactly is not
// lost to the rounding of the sums.
constexpr double ROUNDING = 1;
const char* const MIDDLE_LAYER = "Middle";

int bucketOf(int side) { return side == 0 ? 0 : side == 1 ? 1 : OTHER_SIDES; }
}  // namespace

DamageGrid* DamageGrid::open_ = nullptr;

DamageGrid::DamageGrid()
    : TickGrid(qor::game::RankGrid(CELL_SIZE, TABLE_COLUMNS, TABLE_ROWS, BUCKETS, MOST_CELLS_FILED), WAITING) {}

DamageGrid* DamageGrid::openFor(const qor::game::EntityManager& entities) {
    return open_ && open_->openOn(entities) ? open_ : nullptr;
}

void DamageGrid::refile(Actor& actor) {
    if (open_) open_->TickGrid::refile(actor);
}

void DamageGrid::pictureChanged(Actor& actor) {
    if (!open_) return;
    // A filed actor is filed again after its update; only one left out may now be hit.
    const std::uint32_t rank = open_->rankOf(actor);
    if (rank < open_->held() && !open_->filed(rank)) open_->place(rank, actor);
}

std::shared_ptr<qor::game::Entity::List> DamageGrid::listOf(qor::game::EntityManager& entities) {
    return entities.every<Actor>();
}

DamageGrid::Place& DamageGrid::placeOf(qor::game::Entity& e) { return static_cast<Actor&>(e).damagePlace_; }

bool DamageGrid::canBeHit(Actor& a) {
    if (a.ignoreDamage) return false;
    if (!a.pixelCheckDamage) return true;
    const qor::game::Entity* picture = a.pictureForHits();
    return picture && picture->getImage();
}

void DamageGrid::place(std::uint32_t rank, qor::game::Entity& e) {
    auto& actor = static_cast<Actor&>(e);
    if (!canBeHit(actor)) {
        cells.unfile(rank);
        return;
    }
    // The rectangle the hit test uses: the picture's size, centred on the position.
    const double w = actor.getWidth() / 2, h = actor.getHeight() / 2, x = actor.position->x, y = actor.position->y;
    cells.file(rank, {x - w, y - h, x + w, y + h}, bucketOf(actor.side));
}

qor::game::RankGrid::Rect DamageGrid::searched(double x, double y, double reach) {
    const double r = reach + SLACK + ROUNDING;
    return {x - r, y - r, x + r, y + r};
}

unsigned DamageGrid::sidesHit(int side, bool anySide) {
    unsigned buckets = 1U << OTHER_SIDES;
    for (const int bucket : {0, 1})
        if (anySide || bucket != bucketOf(side)) buckets |= 1U << bucket;
    return buckets;
}

void DamageGrid::forgetTick() {
    asteroids_ = nullptr;  // the tick's asteroids are not held past it
    lastAsteroidPicked_ = nullptr;
    middleGround_.clear();
}

bool DamageGrid::inMiddleGround(const qor::game::Entity& asteroid) {
    const auto layer = asteroid.layer.lock();
    return layer && layer->name == MIDDLE_LAYER;
}

const std::vector<std::shared_ptr<qor::game::Entity>>& DamageGrid::middleGround() {
    if (!asteroids_) {
        asteroids_ = entities()->every<Asteroid>();
        asteroidsPicked_ = 0;
        lastAsteroidPicked_ = nullptr;
    }
    // The list only grows within a tick, but for the end's clean-up; its size and last entry
    // tell whether it changed.
    const std::size_t n = asteroids_->size();
    const auto* last = n > 0 ? (*asteroids_)[n - 1].get() : nullptr;
    if (n == asteroidsPicked_ && last == lastAsteroidPicked_.get()) return middleGround_;
    middleGround_.clear();
    for (std::size_t i = 0; i < n; ++i)
        if (inMiddleGround(*(*asteroids_)[i])) middleGround_.push_back((*asteroids_)[i]);
    asteroidsPicked_ = n;
    lastAsteroidPicked_ = n > 0 ? (*asteroids_)[n - 1] : nullptr;
    return middleGround_;
}

}  // namespace objects
