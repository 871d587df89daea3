#pragma once
// The mine bay: a launch lays one mine at the aim point at once, with a flash at the bay;
// the mine lights up with the item's picture named "-light".

#include <memory>
#include <string>
#include <vector>

#include "battle/parts/ShipPartSpecialWeapon.h"

namespace battle::parts {

class MineBay : public ShipPartSpecialWeapon {
public:
    CORE_CLASS(MineBay, "battle.parts.MineBay", ShipPartSpecialWeapon)

    static std::shared_ptr<MineBay> create();
    void construct();

    std::shared_ptr<std::vector<ImagePtr>> launchFrames;

    // The name of the lit picture of a mine picture: each ".png" becomes "-light.png".
    static std::string litName(const std::string& sprite);

    ImagePtr getIcon() override;
    void _launch() override;
};

}  // namespace battle::parts
