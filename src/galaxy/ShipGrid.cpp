#include "galaxy/ShipGrid.h"

#include "galaxy/NpcShipIcon.h"
#include "qor/game/EntityManager.h"
#include "qor/tools/Point.h"

namespace galaxy {

namespace {
// A look reaches 40 from its ship at most, and a system's map is a few thousand wide: cells
// of 64 in a table of 64 by 64, which repeats every 4,096.
constexpr double CELL_SIZE = 64;
constexpr int TABLE_SIZE = 64;
// The ships filed where they stand, and those made since the filing; a ship is a point.
constexpr int SHIPS = 0, WAITING = 1, MOST_CELLS_FILED = 1;
}  // namespace

ShipGrid* ShipGrid::open_ = nullptr;

ShipGrid::ShipGrid()
    : TickGrid(qor::game::RankGrid(CELL_SIZE, TABLE_SIZE, TABLE_SIZE, WAITING + 1, MOST_CELLS_FILED), WAITING) {}

ShipGrid* ShipGrid::openFor(const qor::game::EntityManager& entities) {
    return open_ && open_->openOn(entities) ? open_ : nullptr;
}

void ShipGrid::refile(NpcShipIcon& ship) {
    if (open_) open_->TickGrid::refile(ship);
}

std::shared_ptr<qor::game::Entity::List> ShipGrid::everyShip(qor::game::EntityManager& entities) {
    return entities.every<NpcShipIcon>();
}

std::shared_ptr<qor::game::Entity::List> ShipGrid::listOf(qor::game::EntityManager& entities) { return everyShip(entities); }

ShipGrid::Place& ShipGrid::placeOf(qor::game::Entity& e) { return static_cast<NpcShipIcon&>(e).gridPlace_; }

void ShipGrid::place(std::uint32_t rank, qor::game::Entity& e) {
    const auto& at = *e.position;
    cells.file(rank, {at.x, at.y, at.x, at.y}, SHIPS);
}

}  // namespace galaxy
