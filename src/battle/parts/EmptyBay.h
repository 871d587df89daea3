#pragma once
// What fills a bay slot that holds no item: an empty-slot picture. It launches nothing, but
// on an enemy ship it still takes its turns of the ship's automatic launches.

#include <memory>

#include "battle/parts/ShipPartSpecialWeapon.h"

namespace battle::parts {

class EmptyBay : public ShipPartSpecialWeapon {
public:
    CORE_CLASS(EmptyBay, "battle.parts.EmptyBay", ShipPartSpecialWeapon)

    static std::shared_ptr<EmptyBay> create();
    void construct();
};

}  // namespace battle::parts
