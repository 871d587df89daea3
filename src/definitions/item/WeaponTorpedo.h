#pragma once
// A torpedo port ("TorpedoPort" in "items.dat").

#include <memory>

#include "definitions/item/Weapon.h"

namespace definitions::item {

class WeaponTorpedo : public Weapon {
public:
    CORE_CLASS(WeaponTorpedo, "definitions.item.WeaponTorpedo", Weapon)

    static std::shared_ptr<WeaponTorpedo> create();

};

}  // namespace definitions::item
