#pragma once
// The entities of one class of a scene, filed by where they stand during the scene's tick
// (RankGrid), for searches near a point that must meet them in the scene's list order: a
// search tests the entities filed near the point instead of the whole list and meets them in
// the order a walk of the list would. The grid is built at the tick's first search from the
// scene's list of the class, which only grows within a tick; a subclass files an entity
// again when it may have moved (after its update); an entity listed since the build is met
// by every search until it is filed again.
//
// The grid is open only while its scene runs a tick. Outside a tick an entity may have been
// moved by hand since it was filed, and a search walks the whole list instead.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "qor/game/Entity.h"
#include "qor/game/RankGrid.h"

namespace qor::game {

class EntityManager;

class TickGrid {
public:
    // Where the open grid filed an entity, valid for that filing only; the entity keeps it.
    struct Place {
        std::uint64_t filing = 0;
        std::uint32_t rank = 0;
    };

    // Opens a grid of the class G for its scene's tick and closes it when the tick ends. G
    // keeps its open grid in its static `open_`; a scene ticked within another's tick opens
    // its grid over the outer one, which is open again afterwards.
    template <class G> class Opening {
    public:
        Opening(G& grid, EntityManager* entities) : outer_(G::open_) {
            grid.opened(entities);
            G::open_ = entities ? &grid : nullptr;
        }
        ~Opening() {
            if (G::open_) G::open_->closed();
            G::open_ = outer_;
        }
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;

    private:
        G* outer_;
    };

    // `waiting` is the bucket of the grid in which the entities listed since the build wait.
    TickGrid(RankGrid grid, int waiting);
    virtual ~TickGrid() = default;
    TickGrid(const TickGrid&) = delete;
    TickGrid& operator=(const TickGrid&) = delete;

    // Whether the grid is open for the scene whose entities these are.
    bool openOn(const EntityManager& entities) const { return entities_ == &entities; }

protected:
    // The scene's list that the grid files: its entities of one class.
    virtual std::shared_ptr<Entity::List> listOf(EntityManager& entities) = 0;
    virtual Place& placeOf(Entity& e) = 0;
    // Files the entity of the rank where it now stands (RankGrid::file), or leaves it out.
    virtual void place(std::uint32_t rank, Entity& e) = 0;
    // Forgets what the subclass keeps for one tick; at the tick's start and end. Nothing by
    // default: a grid that keeps nothing but its filing.
    virtual void forgetTick() {}

    // Files the entity again where it now stands, when the open grid holds it.
    void refile(Entity& e);
    // The rank of an entity the grid holds, or held() when it holds it not.
    std::uint32_t rankOf(Entity& e);
    std::size_t held() const { return held_.size(); }
    bool filed(std::uint32_t rank) const { return cells.filed(rank); }
    EntityManager* entities() const { return entities_; }

    // Calls visit(entity) for every entity of the list filed in a bucket of the mask whose
    // rectangle may touch `near`, and every entity listed since it was filed, in the list's
    // order, the entities listed during the visits last, until a visit returns true. Returns
    // false, visiting nothing, when the grid is not open or `near` not placed: the caller
    // walks its whole list then.
    template <class T, class Visit> bool visitNear(const RankGrid::Rect& near, unsigned buckets, Visit&& visit);
    // Calls visit(entity) for every entity of the list, in its order, until a visit returns
    // true: the search when no grid is open.
    template <class T, class Visit> static void visitEvery(const Entity::List& list, Visit&& visit);

    RankGrid cells;

private:
    // A list of candidates for each search under way (searches nest: a blast inside a hit).
    class Scratch {
    public:
        explicit Scratch(TickGrid& grid);
        ~Scratch();
        Scratch(const Scratch&) = delete;
        Scratch& operator=(const Scratch&) = delete;
        std::vector<std::uint32_t>& ranks;

    private:
        TickGrid& grid_;
    };

    static std::uint64_t filings_;  // every filing of every grid has its own number

    void opened(EntityManager* entities);
    void closed();
    bool ready();
    bool listUnchanged() const;
    void build();
    void takeNewlyListed();
    void take(std::uint32_t rank);

    EntityManager* entities_ = nullptr;
    std::shared_ptr<Entity::List> list_;  // the scene's entities of the class, held for the tick
    bool built_ = false;
    std::uint64_t filing_ = 0;
    std::vector<Entity*> held_;  // by rank: the entity's place in the list
    int waiting_;
    std::deque<std::vector<std::uint32_t>> scratch_;  // one per search under way; kept in place as searches nest
    std::size_t depth_ = 0;
};

template <class T, class Visit> bool TickGrid::visitNear(const RankGrid::Rect& near, unsigned buckets, Visit&& visit) {
    if (!ready()) return false;
    const std::size_t listedBefore = held_.size();
    Scratch scratch(*this);
    if (!cells.gather(near, buckets | 1U << waiting_, scratch.ranks)) return false;
    // A rank is the entity's place in the list, which only grows during a tick; the entity
    // is taken from the list itself, so a list that lost an entry anyway gives a wrong
    // entity, never a freed one.
    for (const std::uint32_t rank : scratch.ranks)
        if (rank < list_->size() && visit(static_cast<T&>(*(*list_)[rank]))) return true;
    for (std::size_t i = listedBefore; i < list_->size(); ++i)
        if (visit(static_cast<T&>(*(*list_)[i]))) return true;
    return true;
}

template <class T, class Visit> void TickGrid::visitEvery(const Entity::List& list, Visit&& visit) {
    for (const auto& e : list)
        if (visit(static_cast<T&>(*e))) return;
}

}  // namespace qor::game
