#pragma once
// The special-weapon bay that launches EMP waves once charged. What it launches arrives
// with the ship parts.

#include <memory>

#include "battle/parts/ShipPartSpecialWeapon.h"

namespace battle::parts {

class EmpBay : public ShipPartSpecialWeapon {
public:
    CORE_CLASS(EmpBay, "battle.parts.EmpBay", ShipPartSpecialWeapon)

    static std::shared_ptr<EmpBay> create();
};

}  // namespace battle::parts
