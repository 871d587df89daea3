#pragma once
// The bay that launches the big laser: its heavy shot is a full-size laser that leaves
// already 100 units along its line.

#include <memory>

#include "battle/parts/HeavyShotBay.h"

namespace battle::parts {

class LaserBay : public HeavyShotBay {
public:
    CORE_CLASS(LaserBay, "battle.parts.LaserBay", HeavyShotBay)

    static std::shared_ptr<LaserBay> create();

    ImagePtr getIcon() override;

protected:
    void fire() override;
};

}  // namespace battle::parts
