#include "battle/DamageGrid.h"

#include <algorithm>

#include "battle/Actor.h"
#include "objects/Asteroid.h"
#include "qor/game/EntityLayer.h"
#include "qor/game/EntityManager.h"

namespace battle {

namespace {
constexpr double CELL_SIZE = 64;
// The table of cells that repeats across the plane: 2,048 by 2,048 pixels, more than a
// battle's field.
constexpr int TABLE_COLUMNS = 32;
constexpr int TABLE_ROWS = 32;
constexpr int BUCKETS = 3;            // side 0, side 1, any other side
constexpr int MOST_CELLS_FILED = 64;  // a larger actor is near every point instead
// Added to the reach of a point's search so that a rectangle that touches it exactly is not
// lost to the rounding of the sums.
constexpr double ROUNDING = 1;
const char* const MIDDLE_LAYER = "Middle";

std::int64_t cellOf(double v) { return static_cast<std::int64_t>(std::floor(v / CELL_SIZE)); }
std::size_t wrap(std::int64_t v, int n) { return static_cast<std::size_t>(((v % n) + n) % n); }
}  // namespace

DamageGrid* DamageGrid::open_ = nullptr;
std::uint64_t DamageGrid::filings_ = 0;

DamageGrid::Opening::Opening(DamageGrid& grid, qor::game::EntityManager* entities) : outer_(open_) {
    grid.entities_ = entities;
    grid.list_ = nullptr;
    grid.built_ = false;
    grid.asteroids_ = nullptr;
    grid.middleGround_.clear();
    open_ = entities ? &grid : nullptr;
}

DamageGrid::Opening::~Opening() {
    if (open_) {
        open_->list_ = nullptr;  // the tick's actors are not held past it
        open_->asteroids_ = nullptr;
        open_->lastAsteroidPicked_ = nullptr;
        open_->middleGround_.clear();
        open_->built_ = false;
        open_->entities_ = nullptr;
    }
    open_ = outer_;
}

DamageGrid* DamageGrid::openFor(const qor::game::EntityManager& entities) {
    return open_ && open_->entities_ == &entities ? open_ : nullptr;
}

void DamageGrid::refile(Actor& actor) {
    DamageGrid* grid = open_;
    if (!grid || !grid->built_ || !grid->listUnchanged()) return;
    grid->takeNewlyListed();
    if (actor.damageGeneration_ != grid->generation_) return;
    const std::uint32_t rank = actor.damageSlot_;
    if (rank < grid->slots_.size() && grid->slots_[rank].actor == &actor) grid->refileRank(rank);
}

bool DamageGrid::inMiddleGround(const qor::game::Entity& asteroid) {
    const auto layer = asteroid.layer.lock();
    return layer && layer->name == MIDDLE_LAYER;
}

const std::vector<std::shared_ptr<qor::game::Entity>>& DamageGrid::middleGround() {
    if (!asteroids_) {
        asteroids_ = entities_->every<objects::Asteroid>();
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

DamageGrid::Scratch::Scratch(DamageGrid& grid)
    : ranks(grid.depth_ < grid.scratch_.size() ? grid.scratch_[grid.depth_] : grid.scratch_.emplace_back()), grid_(grid) {
    ++grid_.depth_;
    ranks.clear();
}

DamageGrid::Scratch::~Scratch() { --grid_.depth_; }

bool DamageGrid::listUnchanged() const {
    // The list only grows within a tick; an entry gone from the filed part moves the last
    // filed entry to an earlier place.
    if (!list_ || entities_ == nullptr) return false;
    if (list_->size() < slots_.size()) return false;
    return slots_.empty() || listed(slots_.size() - 1).get() == slots_.back().actor;
}

bool DamageGrid::Rect::finite() const {
    return std::abs(left) < FARTHEST && std::abs(top) < FARTHEST && std::abs(right) < FARTHEST &&
           std::abs(bottom) < FARTHEST;
}

DamageGrid::Rect DamageGrid::rectOf(const Actor& a) {
    // The rectangle the hit test uses: the picture's size, centred on the position.
    const double w = a.getWidth() / 2, h = a.getHeight() / 2, x = a.position->x, y = a.position->y;
    return Rect{x - w, y - h, x + w, y + h};
}

void DamageGrid::build() {
    list_ = entities_->every<Actor>();
    built_ = true;
    generation_ = ++filings_;
    slots_.clear();
    waiting_.clear();
    everywhere_.clear();
    if (cells_.empty()) cells_.resize(static_cast<std::size_t>(BUCKETS * TABLE_COLUMNS * TABLE_ROWS));
    for (const std::size_t c : usedCells_) cells_[c].clear();
    usedCells_.clear();
    slots_.reserve(list_->size());
    for (std::uint32_t rank = 0; rank < list_->size(); ++rank) {
        auto& actor = static_cast<Actor&>(*listed(rank));
        slots_.push_back(Slot{Rect{}, 0, &actor, 0, 0, -1, -1, 0, Slot::Filed::Waiting});
        actor.damageGeneration_ = generation_;
        actor.damageSlot_ = rank;
        file(rank, rectOf(actor));
    }
}

void DamageGrid::takeNewlyListed() {
    for (std::size_t i = slots_.size(); i < list_->size(); ++i) {
        auto& actor = static_cast<Actor&>(*listed(i));
        const auto rank = static_cast<std::uint32_t>(i);
        // Placed by its maker after it was listed: tested wherever it is until its own
        // update files it.
        slots_.push_back(Slot{Rect{}, 0, &actor, 0, 0, -1, -1, 0, Slot::Filed::Waiting});
        actor.damageGeneration_ = generation_;
        actor.damageSlot_ = rank;
        waiting_.push_back(rank);
    }
}

std::size_t DamageGrid::cellAt(int bucket, std::int64_t column, std::int64_t row) {
    return (static_cast<std::size_t>(bucket) * TABLE_ROWS + wrap(row, TABLE_ROWS)) * TABLE_COLUMNS +
           wrap(column, TABLE_COLUMNS);
}

void DamageGrid::fileInCell(std::size_t cell, std::uint32_t rank) {
    if (cells_[cell].empty()) usedCells_.push_back(cell);  // emptied at the next filing
    cells_[cell].push_back(rank);
}

int DamageGrid::bucketOf(int side) { return side == 0 ? 0 : side == 1 ? 1 : 2; }

void DamageGrid::file(std::uint32_t rank, const Rect& r) {
    Slot& s = slots_[rank];
    s.bucket = bucketOf(s.actor->side);
    s.rect = r;
    if (r.finite()) {
        s.x0 = cellOf(r.left);
        s.x1 = cellOf(r.right);
        s.y0 = cellOf(r.top);
        s.y1 = cellOf(r.bottom);
    }
    if (!r.finite() || s.x1 - s.x0 >= MOST_CELLS_FILED || s.y1 - s.y0 >= MOST_CELLS_FILED ||
        (s.x1 - s.x0 + 1) * (s.y1 - s.y0 + 1) > MOST_CELLS_FILED) {
        s.filed = Slot::Filed::Everywhere;
        everywhere_.push_back(rank);
        return;
    }
    s.filed = Slot::Filed::Cells;
    for (std::int64_t y = s.y0; y <= s.y1; ++y)
        for (std::int64_t x = s.x0; x <= s.x1; ++x) fileInCell(cellAt(s.bucket, x, y), rank);
}

void DamageGrid::unfile(std::uint32_t rank) {
    const auto take = [rank](std::vector<std::uint32_t>& v) {
        const auto it = std::find(v.begin(), v.end(), rank);
        if (it == v.end()) return;
        *it = v.back();  // a cell's order does not matter: the candidates are sorted
        v.pop_back();
    };
    Slot& s = slots_[rank];
    switch (s.filed) {
        case Slot::Filed::Waiting: {
            // The waiting list keeps its order: it is small and already sorted.
            const auto it = std::find(waiting_.begin(), waiting_.end(), rank);
            if (it != waiting_.end()) waiting_.erase(it);
            break;
        }
        case Slot::Filed::Everywhere: take(everywhere_); break;
        case Slot::Filed::Cells:
            for (std::int64_t y = s.y0; y <= s.y1; ++y)
                for (std::int64_t x = s.x0; x <= s.x1; ++x) take(cells_[cellAt(s.bucket, x, y)]);
            break;
    }
}

void DamageGrid::refileRank(std::uint32_t rank) {
    Slot& s = slots_[rank];
    const Rect r = rectOf(*s.actor);
    // Most updates leave an actor in the cells it was in; where in them is noted all the same.
    if (s.filed == Slot::Filed::Cells && r.finite() && bucketOf(s.actor->side) == s.bucket && cellOf(r.left) == s.x0 &&
        cellOf(r.right) == s.x1 && cellOf(r.top) == s.y0 && cellOf(r.bottom) == s.y1) {
        s.rect = r;
        return;
    }
    unfile(rank);
    file(rank, r);
}

void DamageGrid::gather(double x, double y, double reach, int side, bool anySide, std::vector<std::uint32_t>& ranks) {
    const double r = reach + SLACK;
    // Only actors filed within reach and slack of the point can touch it now: the rest of a
    // cell, its repeats across the plane and the far parts of a large actor are left out.
    const Rect near{x - r - ROUNDING, y - r - ROUNDING, x + r + ROUNDING, y + r + ROUNDING};
    const auto mayTouch = [&near](const Rect& filed) {
        return !(filed.right < near.left || filed.left > near.right || filed.bottom < near.top ||
                 filed.top > near.bottom);
    };
    // A point far out tests the far actors and the table's repeat of its cells alike.
    const std::int64_t x0 = cellOf(x - r), x1 = std::min(cellOf(x + r), x0 + TABLE_COLUMNS - 1);
    const std::int64_t y0 = cellOf(y - r), y1 = std::min(cellOf(y + r), y0 + TABLE_ROWS - 1);
    // A ship spans many cells: it is looked at in the first of them only.
    const std::uint64_t search = ++searches_;
    for (int bucket = 0; bucket < BUCKETS; ++bucket) {
        if (!anySide && bucket != 2 && bucket == bucketOf(side)) continue;
        for (std::int64_t row = y0; row <= y1; ++row)
            for (std::int64_t column = x0; column <= x1; ++column)
                for (const std::uint32_t rank : cells_[cellAt(bucket, column, row)]) {
                    Slot& s = slots_[rank];
                    if (s.gathered == search) continue;
                    s.gathered = search;
                    if (mayTouch(s.rect)) ranks.push_back(rank);
                }
    }
    // Too large for cells, or not placed (its rectangle not a number): only a placed one is
    // left out by where it was filed.
    for (const std::uint32_t rank : everywhere_)
        if (!slots_[rank].rect.finite() || mayTouch(slots_[rank].rect)) ranks.push_back(rank);
    // The waiting and the large ones are in no cell: each rank is here once.
    ranks.insert(ranks.end(), waiting_.begin(), waiting_.end());
    std::sort(ranks.begin(), ranks.end());
}

}  // namespace battle
