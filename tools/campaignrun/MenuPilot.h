#pragma once
// The main menu, as a new captain goes through it: Start, New, the captain's name and
// Enter, then the campaign's card (or free trade's).

#include "Pilot.h"

namespace campaign {

class MenuPilot : public Pilot {
public:
    using Pilot::Pilot;
    bool act() override;
    bool freeTrade = false;

private:
    bool typedName_ = false;
};

}  // namespace campaign
