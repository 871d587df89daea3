#pragma once
// The player's heads-up display. What stands here is what the player's record calls on it:
// a floating notice of every change of cash. The display's panels, gauges and ability icons
// arrive with the heads-up display.

#include <memory>

#include "qor/game/Entity.h"

namespace gui {

class PlayerUserInterface : public qor::game::Entity {
public:
    CORE_CLASS(PlayerUserInterface, "gui.PlayerUserInterface", qor::game::Entity)

    static std::shared_ptr<PlayerUserInterface> create();

    // Where the cash notices rise, in screen coordinates.
    static constexpr double CASH_X = 700;
    static constexpr double CASH_Y = 40;

    // A notice of the change ("+$250", "-$120") beside the cash counter.
    virtual void createCashDisplay(int change);
};

}  // namespace gui
