#include "battle/CapitalShip.h"

namespace battle {

std::shared_ptr<CapitalShip> CapitalShip::create(int side) {
    auto ship = std::make_shared<CapitalShip>();
    ship->construct(side);
    return ship;
}

void CapitalShip::construct(int s) {
    Ship::construct();
    if (s != NO_SIDE) side = s;
}

CORE_REGISTER(CapitalShip) {}

}  // namespace battle
