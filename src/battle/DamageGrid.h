#pragma once
// Where a hit looks for what it damages during a battle's tick. A hit at a point tests only
// the actors filed near it instead of every actor of the scene: each actor is filed by its
// side in the cells of a uniform grid that its rectangle touches, once at the tick's first
// hit and again after each of its own updates and after each hit it takes, so the grid
// follows the actors as the tick moves them. The grid has no edge: a fixed table of cells
// repeats across the plane, so an actor far out shares a cell with others, which only adds
// to the actors tested. The actors are visited in the scene's list
// order, actors listed since they were filed and during the hit included, so that a hit
// damages the same actors in the same order as a walk of the whole list.
//
// The grid is open only while its scene runs a tick. Outside a tick an actor may have been
// moved by hand since it was filed, and a hit walks every actor instead.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "battle/Actor.h"
#include "qor/game/Entity.h"

namespace qor::game {
class EntityManager;
}

namespace battle {

class DamageGrid {
public:
    // How far beyond its filed rectangle an actor may be moved by another actor's update
    // (a ship placing its parts, a removal that gives an actor the engine's 64 by 64 blank
    // picture) and still be found.
    static constexpr double SLACK = 32;

    // Opens the grid for the scene's tick and closes it when the tick ends.
    class Opening {
    public:
        Opening(DamageGrid& grid, qor::game::EntityManager* entities);
        ~Opening();
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;

    private:
        DamageGrid* outer_;
    };

    // The open grid of the scene whose entities these are, or null.
    static DamageGrid* openFor(const qor::game::EntityManager& entities);
    // Files the actor where it now is, when the open grid holds it.
    static void refile(Actor& actor);

    // The asteroids on the layer "Middle", in the scene's order: what stands between the
    // player's ships and the enemy and blocks the player's shots. Picked out once a tick and
    // again when an asteroid is listed; an asteroid keeps the layer it was made on.
    const std::vector<std::shared_ptr<qor::game::Entity>>& middleGround();
    static bool inMiddleGround(const qor::game::Entity& asteroid);

    // Calls visit(actor) for every actor of the other side than `side` (of any side when
    // `anySide`) whose rectangle may touch the square of half size `reach` centred on
    // (x, y), in the scene's list order, the actors listed during the visits last. Returns
    // false, visiting nobody, for a point too far out (or not a number) to find its cells.
    template <class Visit> bool visitNear(double x, double y, double reach, int side, bool anySide, Visit&& visit);

private:
    struct Rect {
        double left, top, right, bottom;
        bool finite() const;
    };
    struct Slot {
        Rect rect;  // where it was filed
        // The last search that met it: an actor filed in several cells is taken once.
        std::uint64_t gathered;
        Actor* actor;
        std::int64_t x0, y0, x1, y1;  // the cells its rectangle touches, when filed in cells
        int bucket;
        enum class Filed : std::uint8_t { Waiting, Cells, Everywhere } filed;
    };
    // A list of candidates for each hit under way (hits nest: a critical spot's blast
    // inside another hit).
    class Scratch {
    public:
        explicit Scratch(DamageGrid& grid);
        ~Scratch();
        Scratch(const Scratch&) = delete;
        Scratch& operator=(const Scratch&) = delete;
        std::vector<std::uint32_t>& ranks;

    private:
        DamageGrid& grid_;
    };

    // Farther out than this a point has no cell (its cell number would not fit).
    static constexpr double FARTHEST = 1e15;

    static DamageGrid* open_;
    static std::uint64_t filings_;  // every filing of every grid has its own generation

    bool listUnchanged() const;
    void build();
    void takeNewlyListed();
    static Rect rectOf(const Actor& a);
    void file(std::uint32_t rank, const Rect& r);
    void unfile(std::uint32_t rank);
    void refileRank(std::uint32_t rank);
    void gather(double x, double y, double reach, int side, bool anySide, std::vector<std::uint32_t>& ranks);
    static std::size_t cellAt(int bucket, std::int64_t column, std::int64_t row);
    void fileInCell(std::size_t cell, std::uint32_t rank);
    static int bucketOf(int side);
    const qor::game::Entity::Ptr& listed(std::size_t index) const { return (*list_)[index]; }

    qor::game::EntityManager* entities_ = nullptr;
    std::shared_ptr<qor::game::Entity::List> list_;  // the scene's actors, held for the tick
    bool built_ = false;
    std::uint64_t generation_ = 0;  // which filing an actor's slot number belongs to
    std::uint64_t searches_ = 0;    // numbers each search, for Slot::gathered
    std::vector<Slot> slots_;        // by rank: the actor's place in the scene's list
    std::vector<std::uint32_t> waiting_;     // listed since the filing, not yet filed
    std::vector<std::uint32_t> everywhere_;  // too large or not placed: near every point
    std::vector<std::vector<std::uint32_t>> cells_;  // bucket by bucket, row by row
    std::vector<std::size_t> usedCells_;             // the cells filed in since they were last emptied
    std::deque<std::vector<std::uint32_t>> scratch_;  // one per hit under way; kept in place as hits nest
    std::size_t depth_ = 0;
    std::vector<Rect> rects_;  // the build's rectangles, each read once
    std::shared_ptr<qor::game::Entity::List> asteroids_;  // the scene's asteroids, held for the tick
    std::size_t asteroidsPicked_ = 0;                      // how many of them were listed at the pick
    // Held, so that no asteroid listed later takes its place in memory.
    std::shared_ptr<qor::game::Entity> lastAsteroidPicked_;
    std::vector<std::shared_ptr<qor::game::Entity>> middleGround_;
};

template <class Visit>
bool DamageGrid::visitNear(double x, double y, double reach, int side, bool anySide, Visit&& visit) {
    if (!(std::abs(x) < FARTHEST && std::abs(y) < FARTHEST)) return false;
    if (!built_ || !listUnchanged()) build();
    takeNewlyListed();
    const std::size_t listedBefore = slots_.size();
    Scratch scratch(*this);
    gather(x, y, reach, side, anySide, scratch.ranks);
    // A rank is the actor's place in the scene's list, which only grows during a tick; the
    // actor is taken from the list itself, so a list that lost an entry anyway gives a
    // wrong actor, never a freed one.
    for (const std::uint32_t rank : scratch.ranks)
        if (rank < list_->size()) visit(static_cast<Actor&>(*listed(rank)));
    for (std::size_t i = listedBefore; i < list_->size(); ++i) visit(static_cast<Actor&>(*listed(i)));
    return true;
}

}  // namespace battle
