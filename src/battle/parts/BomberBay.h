#pragma once
// The bomber bay: a fighter bay whose craft are bombers.

#include <memory>

#include "battle/parts/FighterBay.h"

namespace battle::parts {

class BomberBay : public FighterBay {
public:
    CORE_CLASS(BomberBay, "battle.parts.BomberBay", FighterBay)

    static std::shared_ptr<BomberBay> create();

    ImagePtr getIcon() override;
};

}  // namespace battle::parts
