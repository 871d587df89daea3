#pragma once
// Where the map's ships stand during its tick, for the looks of a ship for the others near
// it: a ship looking for an enemy at fighting distance and the player's ship looking for a
// ship in contact meet only the ships filed near them instead of every ship of the map. Each
// ship is filed at its position at the tick's first look and again after each of its own
// updates, the only moves a ship makes while the map runs its tick (a ship sent elsewhere
// by a panel or a quest goes there in its next update); a ship made during the tick is met
// by every look until its update files it. The ships are met in the scene's list order, so
// that a look finds the same first ship as a walk of the whole list (qor::game::TickGrid).

#include <memory>

#include "qor/game/TickGrid.h"

namespace galaxy {

class NpcShipIcon;

class ShipGrid : public qor::game::TickGrid {
public:
    using Opening = qor::game::TickGrid::Opening<ShipGrid>;

    ShipGrid();

    // The open grid of the scene whose entities these are, or null.
    static ShipGrid* openFor(const qor::game::EntityManager& entities);
    // Files the ship where it now stands, when the open grid holds it.
    static void refile(NpcShipIcon& ship);

    // Calls look(ship) for every ship of the scene whose entities these are that may stand
    // within `reach` of (x, y) on each axis, in the scene's list order, until a look returns
    // true: through the open grid in the scene's tick, else (or for a point too far out or
    // not a number) over every ship of the scene.
    template <class Look>
    static void lookNear(qor::game::EntityManager& entities, double x, double y, double reach, Look&& look);

protected:
    std::shared_ptr<qor::game::Entity::List> listOf(qor::game::EntityManager& entities) override;
    Place& placeOf(qor::game::Entity& e) override;
    void place(std::uint32_t rank, qor::game::Entity& e) override;

private:
    friend class qor::game::TickGrid::Opening<ShipGrid>;
    static std::shared_ptr<qor::game::Entity::List> everyShip(qor::game::EntityManager& entities);
    // Added to a look's reach so that a ship exactly at its edge is not lost to the rounding
    // of the sums.
    static constexpr double ROUNDING = 1;
    static ShipGrid* open_;
};

template <class Look>
void ShipGrid::lookNear(qor::game::EntityManager& entities, double x, double y, double reach, Look&& look) {
    const double r = reach + ROUNDING;
    if (ShipGrid* grid = openFor(entities); grid && grid->visitNear<NpcShipIcon>({x - r, y - r, x + r, y + r}, 1U, look))
        return;
    visitEvery<NpcShipIcon>(*everyShip(entities), look);
}

}  // namespace galaxy
