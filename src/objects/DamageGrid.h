#pragma once
// Where a hit looks for what it damages during a battle's tick. A hit at a point tests only
// the actors filed near it instead of every actor of the scene (qor::game::TickGrid): each
// actor that can be hit is filed by its side in the cells that its rectangle touches, at the
// tick's first hit and again after each of its own updates and after each hit it takes, so
// the grid follows the actors as the tick moves them. An actor that cannot be hit (it
// ignores damage, or its hits need an opaque pixel and it shows no picture) is left out
// until one of those filings, or a picture given to it, finds it can. The actors are visited
// in the scene's list order, actors listed since they were filed and during the hit
// included, so that a hit damages the same actors in the same order as a walk of the whole
// list.
//
// The grid is open only while its scene runs a tick. Outside a tick an actor may have been
// moved by hand since it was filed, and a hit walks every actor instead.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "objects/Actor.h"
#include "qor/game/Entity.h"
#include "qor/game/TickGrid.h"

namespace qor::game {
class EntityManager;
}

namespace objects {

class DamageGrid : public qor::game::TickGrid {
public:
    // How far beyond its filed rectangle an actor may be moved by another actor's update
    // (a ship placing its parts, a removal that gives an actor the engine's 64 by 64 blank
    // picture) and still be found.
    static constexpr double SLACK = 32;

    using Opening = qor::game::TickGrid::Opening<DamageGrid>;

    DamageGrid();

    // The open grid of the scene whose entities these are, or null.
    static DamageGrid* openFor(const qor::game::EntityManager& entities);
    // Files the actor where it now is, when the open grid holds it.
    static void refile(Actor& actor);
    // Files the actor when it was left out as one that cannot be hit: its picture changed.
    static void pictureChanged(Actor& actor);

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

protected:
    std::shared_ptr<qor::game::Entity::List> listOf(qor::game::EntityManager& entities) override;
    Place& placeOf(qor::game::Entity& e) override;
    void place(std::uint32_t rank, qor::game::Entity& e) override;
    void forgetTick() override;

private:
    friend class qor::game::TickGrid::Opening<DamageGrid>;
    static DamageGrid* open_;

    // Whether a hit can damage the actor as it is now.
    static bool canBeHit(Actor& a);
    // The square a hit's search covers, and the buckets of the sides it damages.
    static qor::game::RankGrid::Rect searched(double x, double y, double reach);
    static unsigned sidesHit(int side, bool anySide);

    std::shared_ptr<qor::game::Entity::List> asteroids_;  // the scene's asteroids, held for the tick
    std::size_t asteroidsPicked_ = 0;                      // how many of them were listed at the pick
    // Held, so that no asteroid listed later takes its place in memory.
    std::shared_ptr<qor::game::Entity> lastAsteroidPicked_;
    std::vector<std::shared_ptr<qor::game::Entity>> middleGround_;
};

template <class Visit>
bool DamageGrid::visitNear(double x, double y, double reach, int side, bool anySide, Visit&& visit) {
    return TickGrid::visitNear<Actor>(searched(x, y, reach), sidesHit(side, anySide), [&visit](Actor& actor) {
        visit(actor);
        return false;  // every actor near is visited
    });
}

}  // namespace objects
