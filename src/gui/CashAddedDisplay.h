#pragma once
// The signed amount shown under the heads-up display's cash figure when the player's money
// changes: "+$1,500" in white for a gain, "-$150" in red for a loss. Changes that follow each
// other closely add up into one figure; five seconds after the last one it fades out over a
// second and removes itself.

#include <memory>

#include "qor/game/Entity.h"

namespace gui {

class PlayerUserInterface;

class CashAddedDisplay : public qor::game::Entity {
public:
    CORE_CLASS(CashAddedDisplay, "gui.CashAddedDisplay", qor::game::Entity)

    static constexpr int FULL_TICKS = 500;  // shown whole this long after the last change
    static constexpr int FADE_TICKS = 100;  // then faded out over this many

    static std::shared_ptr<CashAddedDisplay> create();
    // Gives the captains' records the show of a change of the player's money
    // (CharacterDefinition's cash-change show). Start-up runs it once (init::Main).
    static void install();

    std::weak_ptr<PlayerUserInterface> pui;  // the display whose cash figure it hangs under
    int fadeOffTicks = 0;                     // ticks since the last amount
    int total = 0;                            // every amount added since it was made

    void _init() override;
    void _update() override;
    // Positive for a gain, negative for a loss; restarts the fade.
    virtual void addCashAmount(int amount);
};

}  // namespace gui
